#pragma once
// Builds scene objects from the level content's bundles. A bundle is one JSON document of data only:
//
//     { "parts": { "PineTree": NODE, ... },        shared pieces, placed with {"use": "PineTree", ...}
//       "templates": { "ForestPath": NODE, ... } }  what assets name by key
//
// A NODE holds, all optional: "name", "tag", "layer", "active", "at" [x, y, z], "turn" [x, y, z] (degrees),
// "scale" (a number or [x, y, z]), "mesh" ("box", "cylinder", "sphere", "cone", "plane", "wedge", "capsule") with
// "size" [x, y, z] or "radius", "height", "sides"; "color" ("#RRGGBB"), "alpha", "shadow" (blob radius), "glow"
// ("#RRGGBB"); "collider" {"size": [..], "center": [..], "trigger": bool}; "components" [{"type": NAME, ...}];
// "children" [NODE, ...]; "use" (a part, whose fields the node's own override) and "repeat"
// {"count": n, "step": [x, y, z]} (n copies, each moved by the step).
//
// Components are made by the factories registered under their type name; a factory reads its own fields and may
// name other objects of the template by their path from the template's root ("Geometry/Floor"). Those look-ups run
// after the whole tree is built.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Value.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace game {

class BundleBuilder {
public:
    /// Finds an object of the template being built by its path from the template's root ("" is the root).
    using Resolve = std::function<platform::Ref<platform::Object>(std::string_view path)>;
    /// Adds a component to `object` from its description; runs once the whole tree exists.
    using Factory = std::function<void(platform::Object& object, const platform::json::Value& fields, const Resolve&)>;

    static void RegisterComponent(std::string type, Factory factory);
    static bool HasComponent(std::string_view type);

    /// Parses a bundle's text; throws platform::json::Error for text that is not a bundle.
    static std::shared_ptr<const platform::json::Value> Parse(const std::string& text);
    /// True when the bundle has a template of that key.
    static bool HasTemplate(const platform::json::Value& bundle, std::string_view key);
    /// Builds the template `key` of the bundle under `parent`, inactive first and shown as the template says once
    /// every component is wired. Throws std::invalid_argument, naming the template, for a missing key, part or
    /// component type, an unknown mesh or a count out of its bounds; nothing of a refused build is left.
    static platform::Ref<platform::Object> Build(const platform::json::Value& bundle, std::string_view key,
                                                 platform::Ref<platform::Object> parent);
    /// Reads every template of the bundle as Build would, making nothing: throws as Build does when one of them
    /// cannot be built (a component's own fields are read only when it is made).
    static void Check(const platform::json::Value& bundle);

private:
    static std::map<std::string, Factory, std::less<>>& Factories();
};

}  // namespace game
