#pragma once
// A data asset that names one object template of the level content and can create a copy of it under a parent.
// Its kinds are EnemyAddressableSO (an enemy body) and BrindlecoveLevelAssetAddressableSO (a prop-set tile).

#include <functional>
#include <memory>
#include <string>

#include "levelruns/assets/AssetReference.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

/// What the loader reports for one creation.
struct AssetHandle {
    enum class Status { None, Succeeded, Failed };
    Status status = Status::None;
    platform::Ref<platform::Object> Result;
    std::string error;

    static const char* StatusName(Status status);
};

class AssetAddressableBase {
public:
    virtual ~AssetAddressableBase() = default;

    /// The data asset's own name (for messages).
    std::string name;
    AssetReference geometryAddressable;

    const AssetReference& GeometryAddressable() const { return geometryAddressable; }

    /// False, with an error line, when the reference is unset or names nothing the loader can resolve.
    bool IsValidated(const std::string& extraMessage = "") const;
    /// Creates a copy under `SpawnParent`, keeping the parent's local space; none when that fails.
    platform::Task<platform::Ref<platform::Object>> GetAsset_TASK(platform::Ref<platform::Object> SpawnParent) const;
    /// The same, handing the loader's handle to `OnComplete`.
    platform::Task<void> GetAsset_TASK(platform::Ref<platform::Object> SpawnParent,
                                       std::function<void(const AssetHandle&)> OnComplete) const;
    /// The same as a routine of `owner`.
    platform::Routine GetAsset_CO(platform::Ref<platform::Object> SpawnParent,
                                  std::function<void(const AssetHandle&)> OnComplete) const;

    /// Bundles already read, by label; tests clear it.
    static void ForgetBundles();
    /// Makes the content loader refuse to keep a download that cannot be built.
    static void UseBundleCheck();

private:
    platform::Task<AssetHandle> Create(platform::Ref<platform::Object> SpawnParent) const;
};

}  // namespace game
