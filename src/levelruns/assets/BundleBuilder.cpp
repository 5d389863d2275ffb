/*
 * Turns the JSON nodes of a bundle into a tree of scene objects with their meshes, colliders and
 * components. Build and Check share one walk: BuildNode merges in parts and unrolls repeats,
 * BuildOne handles a single copy, and the two call each other for children. Progress travels
 * through that walk, counting objects and queueing component descriptions, which Build hands to
 * the registered factories once the tree stands. Check makes the same walk with `dry` set, so a
 * rule added to one side of BuildOne usually needs its match on the other. Factories must be
 * registered before either call, since an unknown component type is refused. Problems are thrown
 * as exceptions and get the template's key put in front on the way out.
 */
#include "levelruns/assets/BundleBuilder.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <glm/glm.hpp>

#include "platform/json/Value.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace game {

using platform::json::Value;

namespace {

// Gives null for a node that is not an object too, so callers treat that like a missing field.
const Value* Member(const Value& node, std::string_view key) {
    return node.IsObject() ? node.Find(key) : nullptr;
}

// A value of another type counts as missing: "height": "2" yields the fallback, not an error.
float Number(const Value& node, std::string_view key, float fallback) {
    const Value* v = Member(node, key);
    return v && v->IsNumber() ? v->AsFloat() : fallback;
}

// A count or detail that sizes what is built: a whole number from `min` to `max`, or the bundle is refused.
int Count(const Value& node, std::string_view key, int fallback, int min, int max) {
    const float n = Number(node, key, static_cast<float>(fallback));
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well. It
    // also has to come before the cast, because converting a float outside the range of int is
    // undefined.
    if (!(n >= static_cast<float>(min) && n <= static_cast<float>(max)))
        throw std::invalid_argument(std::string(key) + " must be from " + std::to_string(min) + " to " +
                                    std::to_string(max));
    return static_cast<int>(n);
}

constexpr int kMaxSides = 64;
constexpr int kMaxSphereDetail = 4;
constexpr int kMaxRepeat = 256;
// kMaxRepeat alone would not hold this down: a repeat of 256 inside another of 256 already asks
// for 65,536 objects.
constexpr int kMaxObjects = 5000;  // per template, however its repeats multiply

// A single number fills all three axes, so "scale": 2 gives (2, 2, 2). An array must have exactly
// three items.
glm::vec3 Vector(const Value& node, std::string_view key, glm::vec3 fallback) {
    const Value* v = Member(node, key);
    if (!v) return fallback;
    if (v->IsNumber()) return glm::vec3(v->AsFloat());
    if (!v->IsArray() || v->Size() != 3) throw std::invalid_argument(std::string(key) + " is not [x, y, z]");
    return {v->Items()[0].AsFloat(), v->Items()[1].AsFloat(), v->Items()[2].AsFloat()};
}

glm::vec3 Colour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("colour " + text + " is not #RRGGBB");
    // For "#FF8000" the value is 0xFF8000; the shifts take out 255, 128 and 0, which become 1.0,
    // about 0.502 and 0.0.
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// The node's mesh; with `make` false only checked, and none returned.
std::shared_ptr<platform::Mesh> MakeMesh(const Value& node, const std::string& shape, bool make) {
    const glm::vec3 size = Vector(node, "size", glm::vec3(1));
    const float radius = Number(node, "radius", 0.5f);
    const float height = Number(node, "height", 1);
    // Both counts are tested whatever the shape, so "sides": 2 is refused even on a box.
    const int sides = Count(node, "sides", 8, 3, kMaxSides);
    const int detail = Count(node, "detail", 1, 0, kMaxSphereDetail);
    static const char* const shapes[] = {"box", "wedge", "cylinder", "cone", "capsule", "sphere", "plane"};
    if (std::find(std::begin(shapes), std::end(shapes), shape) == std::end(shapes))
        throw std::invalid_argument("unknown mesh " + shape);
    // Stands after the tests above, so that a dry build refuses the same sizes, counts and names
    // as a real one.
    if (!make) return nullptr;
    if (shape == "box") return platform::Mesh::Box(size);
    if (shape == "wedge") return platform::Mesh::Wedge(size);
    if (shape == "cylinder") return platform::Mesh::Cylinder(radius, height, sides);
    if (shape == "cone") return platform::Mesh::Cone(radius, height, sides);
    if (shape == "capsule") return platform::Mesh::Capsule(radius, height, sides);
    if (shape == "sphere") return platform::Mesh::Sphere(radius, detail);
    // Only "plane" is left at this point. A new shape needs an entry in the list and a line in
    // this chain; with the list entry alone it would come out as a plane.
    return platform::Mesh::Plane(Number(node, "size", 1));
}

/// A node with its part's fields under its own.
Value Merged(const Value& bundle, const Value& node, int depth = 0) {
    const Value* use = Member(node, "use");
    if (!use) return node;
    // Ends the recursion when parts use each other in a circle, as when A uses B and B uses A.
    if (depth > 32) throw std::invalid_argument("parts use one another deeper than 32");
    const Value* part = bundle.At("/parts/" + use->AsString());
    if (!part) throw std::invalid_argument("bundle has no part " + use->AsString());
    Value merged = Merged(bundle, *part, depth + 1);
    // The node's fields are laid over the part's one whole field at a time. A part with "mesh":
    // "cone" and a green "color", used with a red "color", gives a red cone; a node's own
    // "children" list takes the place of the part's.
    for (const auto& [key, value] : node.Members())
        if (key != "use") merged.Set(key, value);
    return merged;
}

// A component waiting for its factory. The fields are held by value because the merged node they
// come from is a local of BuildNode and is gone by the time the factories run.
struct Pending {
    platform::Ref<platform::Object> object;
    Value fields;
};

// What one template's build has made so far. A dry build reads and checks every node as a real one does but makes
// nothing, so that checking a bundle leaves the game as it was.
struct Progress {
    bool dry = false;
    std::vector<Pending> pending;
    // Runs on through children and repeats, and in a dry build too, so Check finds an oversized
    // template without making it.
    int objects = 0;
};

// Declared ahead because BuildOne calls it for children while it calls BuildOne for copies.
void BuildNode(const Value& bundle, const Value& raw, platform::Ref<platform::Object> parent, Progress& progress,
               int depth);

// Makes one copy of an already merged node, shifted by `offset`. Most fields are read before the
// dry branch so that both kinds of build go through the same conversions; fields used only further
// down are read again inside that branch.
void BuildOne(const Value& bundle, const Value& node, platform::Ref<platform::Object> parent, Progress& progress,
              int depth, glm::vec3 offset) {
    if (++progress.objects > kMaxObjects)
        throw std::invalid_argument("it makes more than " + std::to_string(kMaxObjects) + " objects");
    const Value* name = Member(node, "name");
    const Value* tag = Member(node, "tag");
    const Value* layer = Member(node, "layer");
    const std::string objectName = name ? name->AsString() : "Object";
    const glm::vec3 at = Vector(node, "at", glm::vec3(0)) + offset;
    const glm::vec3 turn = Vector(node, "turn", glm::vec3(0));
    const glm::vec3 scale = Vector(node, "scale", glm::vec3(1));
    const Value* mesh = Member(node, "mesh");
    const Value* shadow = Member(node, "shadow");
    auto shape = mesh ? MakeMesh(node, mesh->AsString(), !progress.dry) : nullptr;
    const Value* colour = Member(node, "color");
    const glm::vec3 tint = colour ? Colour(colour->AsString()) : glm::vec3(1);
    const Value* glow = Member(node, "glow");
    const glm::vec3 emission = glow ? Colour(glow->AsString()) : glm::vec3(0);
    const float alpha = Number(node, "alpha", 1);
    const float blob = shadow ? shadow->AsFloat() : 0;
    const Value* collider = Member(node, "collider");
    const glm::vec3 boxSize = collider ? Vector(*collider, "size", glm::vec3(1)) : glm::vec3(1);
    const glm::vec3 boxCenter = collider ? Vector(*collider, "center", glm::vec3(0)) : glm::vec3(0);
    const Value* trigger = collider ? Member(*collider, "trigger") : nullptr;
    const bool isTrigger = trigger && trigger->AsBool();
    const Value* active = Member(node, "active");
    const bool inactive = active && !active->AsBool();
    const Value* components = Member(node, "components");
    if (progress.dry) {
        // The values are not needed here; they are read for the conversion that the real build
        // will make.
        if (tag) (void)tag->AsString();
        if (layer) (void)layer->AsInt64();
        if (components)
            for (const Value& c : components->Items()) {
                const Value* type = c.Find("type");
                if (!type) throw std::invalid_argument("component without a type under " + objectName);
                // The real build meets an unknown type only when it runs the factories, which a
                // dry build never does, so the type is looked up here.
                if (!BundleBuilder::HasComponent(type->AsString()))
                    throw std::invalid_argument("no component type " + type->AsString());
            }
        // Children get an empty parent, since a dry build has made no object to put them under.
        if (const Value* children = Member(node, "children"))
            for (const Value& child : children->Items()) BuildNode(bundle, child, {}, progress, depth + 1);
        return;
    }

    auto object = platform::Object::Create(objectName, parent);
    if (tag) object->SetTag(tag->AsString());
    if (layer) object->SetLayer(static_cast<int>(layer->AsInt64()));
    object->SetLocalPosition(at);
    object->SetLocalEulerAngles(turn);
    object->SetLocalScale(scale);
    // A shadow alone is enough to need a renderer, whose mesh is then null.
    if (mesh || shadow) {
        auto renderer = object->Add<platform::MeshRenderer>();
        renderer->mesh = shape;
        if (colour) renderer->tint = glm::vec4(tint, 1);
        // Must follow the tint, which sets w to 1 and would otherwise wipe out the alpha.
        renderer->tint.w = alpha;
        if (glow) renderer->emission = emission;
        renderer->blobShadow = blob;
    }
    if (collider) {
        auto box = object->Add<platform::BoxCollider>();
        box->size = boxSize;
        box->center = boxCenter;
        box->isTrigger = isTrigger;
    }
    // Queued before the children are visited, so the factories later run for a parent before its
    // descendants.
    if (components)
        for (const Value& c : components->Items()) progress.pending.push_back({object, c});
    if (const Value* children = Member(node, "children"))
        for (const Value& child : children->Items()) BuildNode(bundle, child, object, progress, depth + 1);
    // This is the object's own setting, apart from the inactive holder that hides the whole tree
    // during Build.
    if (inactive) object->SetActive(false);
}

void BuildNode(const Value& bundle, const Value& raw, platform::Ref<platform::Object> parent, Progress& progress,
               int depth) {
    // Merged cannot see a part whose children use that same part, since each merge ends normally.
    // Every level of children adds one to `depth`, so such a loop stops here.
    if (depth > 32) throw std::invalid_argument("bundle nodes nest deeper than 32");
    // Merged before "repeat" is read, so a part can bring its own repeat along.
    const Value node = Merged(bundle, raw);
    const Value* repeat = Member(node, "repeat");
    const int count = repeat ? Count(*repeat, "count", 1, 0, kMaxRepeat) : 1;
    const glm::vec3 step = repeat ? Vector(*repeat, "step", glm::vec3(0)) : glm::vec3(0);
    // The first copy stays in place: with "at" [1, 0, 0], count 3 and step [2, 0, 0] the copies
    // stand at x = 1, 3 and 5. A count of 0 makes none.
    for (int i = 0; i < count; ++i) BuildOne(bundle, node, parent, progress, depth, step * static_cast<float>(i));
}

}  // namespace

// Created at the first call, so a factory can be registered even while other static objects are
// being set up. The std::less<> ordering lets `find` take a string_view without making a string.
std::map<std::string, BundleBuilder::Factory, std::less<>>& BundleBuilder::Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

// Registering a type again replaces its earlier factory.
void BundleBuilder::RegisterComponent(std::string type, Factory factory) {
    Factories()[std::move(type)] = std::move(factory);
}

bool BundleBuilder::HasComponent(std::string_view type) {
    return Factories().find(type) != Factories().end();
}

std::shared_ptr<const Value> BundleBuilder::Parse(const std::string& text) {
    auto bundle = std::make_shared<Value>(platform::json::Parse(text, "bundle"));
    // "parts" is not asked for here; a bundle without it fails only when a node uses a part.
    if (!bundle->IsObject() || !bundle->Find("templates") || !bundle->Find("templates")->IsObject())
        throw platform::json::Error("bundle: no \"templates\" object");
    return bundle;
}

bool BundleBuilder::HasTemplate(const Value& bundle, std::string_view key) {
    const Value* templates = bundle.Find("templates");
    return templates && templates->Find(key);
}

platform::Ref<platform::Object> BundleBuilder::Build(const Value& bundle, std::string_view key,
                                                     platform::Ref<platform::Object> parent) {
    const Value* templates = bundle.Find("templates");
    const Value* node = templates ? templates->Find(key) : nullptr;
    if (!node) throw std::invalid_argument("bundle has no template " + std::string(key));
    // The root is built hidden under a holder, so that no hook runs before the components are wired.
    auto holder = platform::Object::Create("Building " + std::string(key), parent);
    holder->SetActive(false);
    platform::Ref<platform::Object> root;
    try {
        Progress progress;
        BuildNode(bundle, *node, holder, progress, 0);
        root = holder->Child(0);
        // The template's node is asked before merging, so a name that comes from a used part gives
        // way to the key.
        if (!Member(*node, "name")) root->SetName(std::string(key));
        // Holds its own reference to the root, and throws on an unknown path, so a factory gets an
        // object or the whole build is refused.
        const Resolve resolve = [root](std::string_view path) -> platform::Ref<platform::Object> {
            if (path.empty()) return root;
            auto found = root->Find(path);
            if (!found) throw std::invalid_argument("template has no object " + std::string(path));
            return found;
        };
        for (Pending& p : progress.pending) {
            const Value* type = p.fields.Find("type");
            if (!type) throw std::invalid_argument("component without a type under " + p.object->Name());
            auto it = Factories().find(type->AsString());
            if (it == Factories().end()) throw std::invalid_argument("no component type " + type->AsString());
            // All objects exist by now, but components are added one by one in queue order, so a
            // factory cannot count on one that comes later in the queue.
            it->second(*p.object, p.fields, resolve);
        }
    } catch (const std::exception& error) {
        // The half-built tree hangs under the holder, so destroying the holder takes it along.
        platform::Destroy(holder);
        throw std::invalid_argument("template " + std::string(key) + ": " + error.what());
    }
    // The root has to leave the holder before the holder is destroyed, or it would go with it.
    // Leaving the inactive holder is also what lets the root become active, now that its
    // components are wired.
    root->SetParent(parent);
    platform::Destroy(holder);
    return root;
}

// Stops at the first template that fails. Parts are read only through the templates that use them,
// so a faulty part that no template uses goes unnoticed.
void BundleBuilder::Check(const Value& bundle) {
    const Value* templates = bundle.Find("templates");
    if (!templates) return;
    for (const auto& [key, node] : templates->Members()) {
        try {
            // New for each template, so the object limit applies to each one and not to the bundle
            // as a whole.
            Progress progress;
            progress.dry = true;
            BuildNode(bundle, node, {}, progress, 0);
        } catch (const std::exception& error) {
            throw std::invalid_argument("template " + key + ": " + error.what());
        }
    }
}

}  // namespace game
