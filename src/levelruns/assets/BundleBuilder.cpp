#include "levelruns/assets/BundleBuilder.h"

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

const Value* Member(const Value& node, std::string_view key) {
    return node.IsObject() ? node.Find(key) : nullptr;
}

float Number(const Value& node, std::string_view key, float fallback) {
    const Value* v = Member(node, key);
    return v && v->IsNumber() ? v->AsFloat() : fallback;
}

glm::vec3 Vector(const Value& node, std::string_view key, glm::vec3 fallback) {
    const Value* v = Member(node, key);
    if (!v) return fallback;
    if (v->IsNumber()) return glm::vec3(v->AsFloat());
    if (!v->IsArray() || v->Size() != 3) throw std::invalid_argument(std::string(key) + " is not [x, y, z]");
    return {v->Items()[0].AsFloat(), v->Items()[1].AsFloat(), v->Items()[2].AsFloat()};
}

glm::vec3 Colour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("colour " + text + " is not #RRGGBB");
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

std::shared_ptr<platform::Mesh> MakeMesh(const Value& node, const std::string& shape) {
    const glm::vec3 size = Vector(node, "size", glm::vec3(1));
    const float radius = Number(node, "radius", 0.5f);
    const float height = Number(node, "height", 1);
    const int sides = static_cast<int>(Number(node, "sides", 8));
    if (shape == "box") return platform::Mesh::Box(size);
    if (shape == "wedge") return platform::Mesh::Wedge(size);
    if (shape == "cylinder") return platform::Mesh::Cylinder(radius, height, sides);
    if (shape == "cone") return platform::Mesh::Cone(radius, height, sides);
    if (shape == "capsule") return platform::Mesh::Capsule(radius, height, sides);
    if (shape == "sphere") return platform::Mesh::Sphere(radius, static_cast<int>(Number(node, "detail", 1)));
    if (shape == "plane") return platform::Mesh::Plane(Number(node, "size", 1));
    throw std::invalid_argument("unknown mesh " + shape);
}

/// A node with its part's fields under its own.
Value Merged(const Value& bundle, const Value& node) {
    const Value* use = Member(node, "use");
    if (!use) return node;
    const Value* part = bundle.At("/parts/" + use->AsString());
    if (!part) throw std::invalid_argument("bundle has no part " + use->AsString());
    Value merged = Merged(bundle, *part);
    for (const auto& [key, value] : node.Members())
        if (key != "use") merged.Set(key, value);
    return merged;
}

struct Pending {
    platform::Ref<platform::Object> object;
    Value fields;
};

void BuildNode(const Value& bundle, const Value& raw, platform::Ref<platform::Object> parent,
               std::vector<Pending>& pending, int depth);

void BuildOne(const Value& bundle, const Value& node, platform::Ref<platform::Object> parent,
              std::vector<Pending>& pending, int depth, glm::vec3 offset) {
    const Value* name = Member(node, "name");
    auto object = platform::Object::Create(name ? name->AsString() : "Object", parent);
    if (const Value* tag = Member(node, "tag")) object->SetTag(tag->AsString());
    if (const Value* layer = Member(node, "layer")) object->SetLayer(static_cast<int>(layer->AsInt64()));
    object->SetLocalPosition(Vector(node, "at", glm::vec3(0)) + offset);
    object->SetLocalEulerAngles(Vector(node, "turn", glm::vec3(0)));
    object->SetLocalScale(Vector(node, "scale", glm::vec3(1)));
    const Value* mesh = Member(node, "mesh");
    const Value* shadow = Member(node, "shadow");
    if (mesh || shadow) {
        auto renderer = object->Add<platform::MeshRenderer>();
        if (mesh) renderer->mesh = MakeMesh(node, mesh->AsString());
        if (const Value* colour = Member(node, "color")) renderer->tint = glm::vec4(Colour(colour->AsString()), 1);
        renderer->tint.w = Number(node, "alpha", 1);
        if (const Value* glow = Member(node, "glow")) renderer->emission = Colour(glow->AsString());
        renderer->blobShadow = shadow ? shadow->AsFloat() : 0;
    }
    if (const Value* collider = Member(node, "collider")) {
        auto box = object->Add<platform::BoxCollider>();
        box->size = Vector(*collider, "size", glm::vec3(1));
        box->center = Vector(*collider, "center", glm::vec3(0));
        const Value* trigger = Member(*collider, "trigger");
        box->isTrigger = trigger && trigger->AsBool();
    }
    if (const Value* components = Member(node, "components")) {
        for (const Value& c : components->Items()) pending.push_back({object, c});
    }
    if (const Value* children = Member(node, "children")) {
        for (const Value& child : children->Items()) BuildNode(bundle, child, object, pending, depth + 1);
    }
    if (const Value* active = Member(node, "active"); active && !active->AsBool()) object->SetActive(false);
}

void BuildNode(const Value& bundle, const Value& raw, platform::Ref<platform::Object> parent,
               std::vector<Pending>& pending, int depth) {
    if (depth > 32) throw std::invalid_argument("bundle nodes nest deeper than 32");
    const Value node = Merged(bundle, raw);
    const Value* repeat = Member(node, "repeat");
    const int count = repeat ? static_cast<int>(Number(*repeat, "count", 1)) : 1;
    const glm::vec3 step = repeat ? Vector(*repeat, "step", glm::vec3(0)) : glm::vec3(0);
    for (int i = 0; i < count; ++i) BuildOne(bundle, node, parent, pending, depth, step * static_cast<float>(i));
}

}  // namespace

std::map<std::string, BundleBuilder::Factory, std::less<>>& BundleBuilder::Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

void BundleBuilder::RegisterComponent(std::string type, Factory factory) {
    Factories()[std::move(type)] = std::move(factory);
}

bool BundleBuilder::HasComponent(std::string_view type) {
    return Factories().find(type) != Factories().end();
}

std::shared_ptr<const Value> BundleBuilder::Parse(const std::string& text) {
    auto bundle = std::make_shared<Value>(platform::json::Parse(text, "bundle"));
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
    std::vector<Pending> pending;
    BuildNode(bundle, *node, holder, pending, 0);
    auto root = holder->Child(0);
    if (!Member(*node, "name")) root->SetName(std::string(key));
    const Resolve resolve = [root](std::string_view path) -> platform::Ref<platform::Object> {
        if (path.empty()) return root;
        auto found = root->Find(path);
        if (!found) throw std::invalid_argument("template has no object " + std::string(path));
        return found;
    };
    for (Pending& p : pending) {
        const Value* type = p.fields.Find("type");
        if (!type) throw std::invalid_argument("component without a type under " + p.object->Name());
        auto it = Factories().find(type->AsString());
        if (it == Factories().end()) throw std::invalid_argument("no component type " + type->AsString());
        it->second(*p.object, p.fields, resolve);
    }
    root->SetParent(parent);
    platform::Destroy(holder);
    return root;
}

}  // namespace game
