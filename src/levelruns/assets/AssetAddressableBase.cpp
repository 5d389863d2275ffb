/*
 * Turns an asset's reference into a scene object, from a built-in template when the reference has
 * no label and from a downloaded bundle otherwise. The public calls first test the reference with
 * IsValidated, then await Create, which does the loading, building and retrying, and differ in how
 * they hand back its AssetHandle. Parsed bundles sit in one map shared by all assets, so a label
 * is loaded and parsed again only after its entry has been dropped. BundleProblem is the test
 * given to the content loader, and it applies the rules of BundleBuilder before a download is
 * accepted.
 */
#include "levelruns/assets/AssetAddressableBase.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "foundation/logging/HSDebug.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/BundleBuilder.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Services.h"

namespace game {

namespace {

std::map<std::string, std::shared_ptr<const platform::json::Value>>& Bundles() {
    static std::map<std::string, std::shared_ptr<const platform::json::Value>> bundles;
    return bundles;
}

// The extra test refuses a label with a dot, so "Forest" can pass while "Forest.json" cannot.
bool IsPlainLabel(const std::string& label) {
    return platform::services::DataFolder::IsPlainName(label) && label.find('.') == std::string::npos;
}

// A bundle's text parsed; a refusal names the bundle.
std::shared_ptr<const platform::json::Value> ParseBundle(const std::string& label, const std::string& text) {
    try {
        return BundleBuilder::Parse(text);
    } catch (const std::exception& error) {
        throw std::invalid_argument("bundle " + label + ": " + error.what());
    }
}

// Why a downloaded bundle cannot be used: it must parse, hold every template that the level builder's tiles name
// in it, and every one of its templates must build.
std::string BundleProblem(const std::string& label, const std::string& text) {
    // An empty result means the bundle can be used. Failures come back as text instead of
    // exceptions, so ParseBundle and Check may throw freely in here.
    try {
        auto bundle = ParseBundle(label, text);
        // Without a level manager there are no tiles to compare with, so this step is skipped and
        // the bundle is judged by parsing and Check alone.
        if (auto builder = LevelManager::Instance()) {
            for (const auto& group : builder->PropScriptableGroupList()) {
                if (!group) continue;
                for (const std::string& key : group->TemplatesIn(label))
                    if (!BundleBuilder::HasTemplate(*bundle, key))
                        return "it has no template " + key + ", which the " + group->name + " levels use";
            }
        }
        BundleBuilder::Check(*bundle);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace

const char* AssetHandle::StatusName(Status status) {
    switch (status) {
        case Status::Succeeded: return "Succeeded";
        case Status::Failed: return "Failed";
        default: return "None";
    }
}

void AssetAddressableBase::UseBundleCheck() {
    platform::services::Content().SetCheck(&BundleProblem);
}

// Clears the parsed copies alone. The next Create for a label asks the content loader again.
void AssetAddressableBase::ForgetBundles() {
    Bundles().clear();
}

bool AssetAddressableBase::IsValidated(const std::string& extraMessage) const {
    if (!geometryAddressable.IsSet()) {
        platform::Log::Error("NULL REF = geometryAddressable " + extraMessage);
        return false;
    }
    // A built-in key is looked up at once. For a bundle just the form of the label is tested,
    // because finding out whether the key exists would need the download; Create reports that
    // later.
    const bool resolvable = geometryAddressable.label.empty()
                                ? platform::Templates::Find(geometryAddressable.key) != nullptr
                                : IsPlainLabel(geometryAddressable.label);
    if (!resolvable) {
        platform::Log::Error("Invalid Addressable Refrence " + name + " " + extraMessage);
        return false;
    }
    return true;
}

platform::Task<AssetHandle> AssetAddressableBase::Create(platform::Ref<platform::Object> SpawnParent) const {
    AssetHandle handle;
    // Copied, so that label and key stay the same across the wait below even if the asset's field
    // is changed meanwhile.
    const AssetReference reference = geometryAddressable;
    if (reference.label.empty()) {
        const platform::Template* built = platform::Templates::Find(reference.key);
        handle.Result = built ? platform::Instantiate(*built, SpawnParent) : platform::Ref<platform::Object>{};
    } else {
        // A downloaded bundle that cannot build the template (kept from before the check, or changed since) is
        // dropped and fetched again, once.
        for (int attempt = 0; !handle.Result; ++attempt) {
            auto& cache = Bundles();
            auto found = cache.find(reference.label);
            if (found == cache.end()) {
                // Reached only on a cache miss: a bundle that is already parsed can be built
                // without running services.
                if (!platform::services::Started())
                    throw std::runtime_error("no content loader to read " + reference.label);
                // Set before the load, so that the download is tested even if nobody called
                // UseBundleCheck earlier.
                UseBundleCheck();
                // The outer optional tells whether the loader has answered, the inner one whether
                // it had any text. An empty inner value is therefore an answer, and ends the wait
                // as a failure.
                std::optional<std::optional<std::string>> arrived;
                platform::services::Content().Load(reference.label,
                                                   [&arrived](std::optional<std::string> text) { arrived = text; });
                auto landed = [&arrived] { return arrived.has_value(); };
                co_await platform::Until(landed);
                if (!*arrived) {
                    handle.status = AssetHandle::Status::Failed;
                    handle.error = "bundle " + reference.label + " could not be read";
                    co_return handle;
                }
                // Parsing comes before the insert, so text that does not parse throws out of
                // Create and leaves no entry behind.
                found = cache.emplace(reference.label, ParseBundle(reference.label, **arrived)).first;
            }
            // Kept apart from the build result, because a missing template and one that fails to
            // build are reported differently below.
            const bool held = BundleBuilder::HasTemplate(*found->second, reference.key);
            std::string problem;
            try {
                if (held) handle.Result = BundleBuilder::Build(*found->second, reference.key, SpawnParent);
            } catch (const std::exception& error) {
                // The message is only noted here, so that the first failure can still lead to a
                // second download.
                problem = error.what();
            }
            if (handle.Result) break;
            // After this `found` is no longer valid and the parsed bundle may be gone, which is
            // why `held` and `problem` were filled first.
            cache.erase(found);
            // Starts the second and last round, with the cache entry gone so that the bundle is
            // loaded anew. When Drop returns false, or on attempt 1, the failure is reported
            // instead.
            if (attempt == 0 && platform::services::Started() && platform::services::Content().Drop(reference.label))
                continue;
            // A template that exists but cannot be built throws, for example "bundle Forest,
            // template ForestPath: unknown mesh cube". A template that is absent ends in a Failed
            // handle.
            if (held) throw std::invalid_argument("bundle " + reference.label + ", " + problem);
            handle.error = "bundle " + reference.label + " has no template " + reference.key;
            break;
        }
    }
    handle.status = handle.Result ? AssetHandle::Status::Succeeded : AssetHandle::Status::Failed;
    // Fills in the reason for a built-in template that was not found; the bundle path has set its
    // own by now.
    if (!handle.Result && handle.error.empty()) handle.error = "no template " + reference.ToString();
    co_return handle;
}

platform::Task<platform::Ref<platform::Object>> AssetAddressableBase::GetAsset_TASK(
    platform::Ref<platform::Object> SpawnParent) const {
    if (!IsValidated()) co_return platform::Ref<platform::Object>{};
    auto creating = Create(SpawnParent);
    AssetHandle handle = co_await creating;
    if (handle.status != AssetHandle::Status::Succeeded)
        HSDebug::LogError(platform::Format("Something Went Wrong {0}", AssetHandle::StatusName(handle.status)));
    co_return handle.Result;
}

platform::Task<void> AssetAddressableBase::GetAsset_TASK(platform::Ref<platform::Object> SpawnParent,
                                                         std::function<void(const AssetHandle&)> OnComplete) const {
    // An invalid reference ends the task here without a call to `OnComplete`.
    if (!IsValidated()) co_return;
    auto creating = Create(SpawnParent);
    AssetHandle handle = co_await creating;
    // Called on failure as well as success, so the callback has to look at the status before it
    // uses Result.
    if (OnComplete) OnComplete(handle);
    if (handle.status != AssetHandle::Status::Succeeded)
        HSDebug::LogError(platform::Format("Something Went Wrong {0}", AssetHandle::StatusName(handle.status)));
}

// Unlike the tasks, this form logs nothing when the creation fails; the handle given to
// `OnComplete` is where that shows.
platform::Routine AssetAddressableBase::GetAsset_CO(platform::Ref<platform::Object> SpawnParent,
                                                    std::function<void(const AssetHandle&)> OnComplete) const {
    if (!IsValidated()) co_return;
    auto creating = Create(SpawnParent);
    AssetHandle handle = co_await creating;
    if (OnComplete) OnComplete(handle);
}

}  // namespace game
