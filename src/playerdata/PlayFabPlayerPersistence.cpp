/*
 * Owns the player's stored values, fills them from the backend after login and queues later
 * changes for a combined save. Init registers the listeners once, logs in and loads; a notified
 * change then passes through Write into unsaved_, and SendUnsaved, which the backend calls as its
 * save source, sends the whole queue. Saved and SaveFailed settle the result. The flag dropWrites_
 * governs all of it: after a failed start nothing is queued, sent or reset until a later Init gets
 * through. Backend callbacks that touch the object hold a weak pointer to alive_ and do nothing
 * once it is gone.
 */
#include "playerdata/PlayFabPlayerPersistence.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Services.h"

namespace game {

namespace {

namespace Log = platform::Log;
namespace services = platform::services;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// A signed 32-bit decimal whole number, with blanks around it and a leading sign allowed.
std::optional<int> ParseStoredNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // The limit is one above the largest int, so that -2147483648 passes; the same digits
        // without the minus sign are refused below. Testing at each digit also keeps magnitude
        // from overflowing on a long run of digits.
        if (magnitude > 2147483648LL) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// Load compares with exactly these two spellings, so a change here would make stored flags read as
// invalid.
const char* FlagText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

PlayFabPlayerPersistence::PlayFabPlayerPersistence() : alive_(std::make_shared<PlayFabPlayerPersistence*>(this)) {
// The member name doubles as the backend key through #Name, so renaming an entry in these lists
// would leave the value stored under the old key unread.
#define PLAYERDATA_MAKE(Type, Name, Default) Name##_ = std::make_unique<Type>(#Name, Default);
#define PLAYERDATA_MAKE_FLAG(Name) PLAYERDATA_MAKE(PersistentBool, Name, false)
#define PLAYERDATA_MAKE_TEXT(Name) PLAYERDATA_MAKE(PersistentString, Name, std::string())
#define PLAYERDATA_MAKE_NUMBER(Name) PLAYERDATA_MAKE(PersistentInt, Name, 0)
    PLAYERDATA_STORED_FLAGS(PLAYERDATA_MAKE_FLAG)
    PLAYERDATA_STORED_TEXTS(PLAYERDATA_MAKE_TEXT)
    PLAYERDATA_STORED_NUMBERS(PLAYERDATA_MAKE_NUMBER)
#undef PLAYERDATA_MAKE_FLAG
#undef PLAYERDATA_MAKE_TEXT
#undef PLAYERDATA_MAKE_NUMBER
#undef PLAYERDATA_MAKE
    // The hero list first: the item and talent lists read the equipped hero from it. The two challenge records
    // are made when their configured lists are given.
    CharacterInventory_ = std::make_unique<PersistentCharacterInventory>("CharacterInventory");
    Inventory_ = std::make_unique<PersistentInventory>("Inventory", *CharacterInventory_);
    Talents_ = std::make_unique<PersistentTalents>("Talents", *CharacterInventory_);
    // Needs UserExp_, made by the number list above, since the record keeps a reference to it.
    UserLevel_ = std::make_unique<PersistentUserLevelTracking>("UserLevel", *UserExp_);
    SessionEndSave_ = std::make_unique<PersistentSessionSave>("SessionEndSave");
    Events_ = std::make_unique<PersistentEvents>("Events");
    StoreLog_ = std::make_unique<PersistentStoreLog>("StoreLog");
    SavedArenaProgress_ = std::make_unique<PersistentArenaProgress>("SavedArenaProgress");
    SavedBestRuns_ = std::make_unique<PersistentBestRuns>("SavedBestRuns");
    SavedDailyLevels_ = std::make_unique<PersistentDailyLevels>("SavedDailyLevels");
    ActiveMissions_ = std::make_unique<PersistentMissions>("ActiveMissions");
    SavedLiveOps_ = std::make_unique<PersistentLiveOps>("SavedLiveOps");
    SavedEventProgress_ = std::make_unique<PersistentEventProgress>("SavedEventProgress");
    LoginRewardsTracker_ = std::make_unique<PersistentLoginRewardTracking>("LoginRewardsTracker");
}

PlayFabPlayerPersistence::~PlayFabPlayerPersistence() {
    if (registered_ && services::Started()) Backend().SetSaveSource(nullptr);
}

PersistentChallenges& PlayFabPlayerPersistence::Challenges() {
    if (!Challenges_) throw std::logic_error("Not initialized.");
    return *Challenges_;
}

PersistentChallenges& PlayFabPlayerPersistence::DailyChallenges() {
    if (!DailyChallenges_) throw std::logic_error("Not initialized.");
    return *DailyChallenges_;
}

services::PlayerDataBackend& PlayFabPlayerPersistence::Backend() const {
    return services::Backend();
}

// Must run before the login request: Load walks the lists filled here, and later changes reach
// Write only through the listeners added here.
void PlayFabPlayerPersistence::Register() {
    // Registration happens once, so a second Init after a failure adds no second listener.
    if (registered_) return;
    registered_ = true;
    // What the player pays with: a save that takes several requests stores these last.
    Backend().SetPaymentKeys({"Energy", "Coins", "Gems", "EventTokens"});
    std::weak_ptr<PlayFabPlayerPersistence*> alive = alive_;
    Backend().SetSaveSource([alive](bool quitting) {
        if (auto self = alive.lock()) (*self)->SendUnsaved(quitting);
    });
    if (!Challenges_) {
        Log::Warning("Player persistence: no challenge list was given; the challenges start empty.");
        SetChallenges({});
    }
    if (!DailyChallenges_) {
        Log::Warning("Player persistence: no daily challenge list was given; the daily challenges start empty.");
        SetDailyChallenges({});
    }
// Each listener turns the new value into its stored text, such as the number 250 into "250", and
// queues it under the member's name. The raw pointer in the list serves Load and ResetProfile,
// while the member keeps ownership.
#define PLAYERDATA_REGISTER(Name, list, text)                          \
    Name##_->OnChange.Add([this](auto value) { Write(#Name, text); }); \
    list.push_back(Name##_.get());
#define PLAYERDATA_REGISTER_FLAG(Name) PLAYERDATA_REGISTER(Name, persistentBools_, FlagText(value))
#define PLAYERDATA_REGISTER_TEXT(Name) PLAYERDATA_REGISTER(Name, persistentStrings_, value)
#define PLAYERDATA_REGISTER_NUMBER(Name) PLAYERDATA_REGISTER(Name, persistentInts_, std::to_string(value))
    PLAYERDATA_STORED_FLAGS(PLAYERDATA_REGISTER_FLAG)
    PLAYERDATA_STORED_TEXTS(PLAYERDATA_REGISTER_TEXT)
    PLAYERDATA_STORED_NUMBERS(PLAYERDATA_REGISTER_NUMBER)
#undef PLAYERDATA_REGISTER_FLAG
#undef PLAYERDATA_REGISTER_TEXT
#undef PLAYERDATA_REGISTER_NUMBER
#undef PLAYERDATA_REGISTER
    auto writer = [this](const std::string& key, const std::string& json) { Write(key, json); };
#define PLAYERDATA_SETUP(Type, Name) Name##_->Setup(persistentObjects_, writer);
    PLAYERDATA_STORED_RECORDS(PLAYERDATA_SETUP)
#undef PLAYERDATA_SETUP
}

// Both refusals answer the new caller at once and leave the running or finished start untouched.
// After a failure neither flag is set, so Init may be called again.
void PlayFabPlayerPersistence::Init(std::function<void(PlayerPersistenceInitResult)> result) {
    if (initialized_) {
        Log::Warning("Player persistence is already initlized.");
        if (result) result(PlayerPersistenceInitResult::FAILURE_ALREADY_INITIALIZED);
        return;
    }
    if (initilizing_) {
        Log::Warning("Player persistence is already initilizing!");
        if (result) result(PlayerPersistenceInitResult::FAILURE_ALREADY_INITIALIZING);
        return;
    }
    Log::Info("Initilizing player persistence with PlayFab.");
    // Set together with the callback before the login goes out, so that Succeed or Fail finds both
    // in place whenever the answer comes.
    initilizing_ = true;
    initResult_ = std::move(result);
    Register();

    std::weak_ptr<PlayFabPlayerPersistence*> alive = alive_;
    Backend().LoginWithAndroidDeviceID(
        services::DeviceUniqueIdentifier(), true,
        [alive](const services::LoginResult& login) {
            if (auto self = alive.lock()) (*self)->OnLoggedIn(login);
        },
        [alive](const services::BackendError& error) {
            if (auto self = alive.lock()) (*self)->Fail(error);
        });
}

// Two requests go out for an existing account. GetUserData alone decides between Succeed and Fail;
// GetAccountInfo only fills in firstLogin_, and a failure of it has no effect on the start.
void PlayFabPlayerPersistence::OnLoggedIn(const services::LoginResult& login) {
    userId_ = login.playFabId;
    lastLogin_ = login.lastLoginTime;
    if (login.newlyCreated) {
        // A new account holds nothing: every value keeps its default and nothing is written back.
        newUser_ = true;
        dropWrites_ = false;
        Succeed();
        return;
    }
    std::weak_ptr<PlayFabPlayerPersistence*> alive = alive_;
    Backend().GetUserData(
        [alive](const services::UserData& data) {
            // The block on writes is lifted before Load, because Load queues the defaults of
            // missing keys through Write; Succeed comes last, so the caller's callback already
            // sees the loaded values.
            if (auto self = alive.lock()) {
                (*self)->dropWrites_ = false;
                (*self)->Load(data);
                (*self)->Succeed();
            }
        },
        [alive](const services::BackendError& error) {
            if (auto self = alive.lock()) (*self)->Fail(error);
        });
    Backend().GetAccountInfo(
        [alive](const services::AccountInfo& info) {
            if (auto self = alive.lock()) {
                if (info.firstLogin) (*self)->firstLogin_ = info.firstLogin;
            }
        },
        nullptr);
}

// Scalars that are present are set silently, as notifying would queue the text just read for
// writing again. A missing scalar has its current value queued, so that the backend gets the key,
// whereas a missing record is skipped and nothing is written for it.
void PlayFabPlayerPersistence::Load(const services::UserData& data) {
    for (PersistentBool* flag : persistentBools_) {
        auto it = data.find(flag->Key());
        if (it == data.end()) {
            Write(flag->Key(), FlagText(flag->Value()));
        } else if (it->second == "True") {
            flag->Set(true, true);
        } else if (it->second == "False") {
            flag->Set(false, true);
        } else {
            // A damaged flag reads as unset, but for the first-run flag: unset, it would start the first run again
            // and lay the starter kit over the whole profile.
            const bool keepProgress = flag->Key() == "HasCompletedTutorial";
            Log::Error("Property " + flag->Key() + " has an invalid value (expected bool): " + it->second +
                       (keepProgress ? "; it is read as True." : "."));
            flag->Set(keepProgress, true);
        }
    }
    for (PersistentString* text : persistentStrings_) {
        auto it = data.find(text->Key());
        if (it == data.end())
            Write(text->Key(), text->Value());
        else
            text->Set(it->second, true);
    }
    for (PersistentInt* number : persistentInts_) {
        auto it = data.find(number->Key());
        if (it == data.end()) {
            Write(number->Key(), std::to_string(number->Value()));
        } else if (auto parsed = ParseStoredNumber(it->second)) {
            number->Set(*parsed, true);
        } else {
            // A text that does not parse, such as "12a" or "2147483648", counts as 0, again
            // without a write.
            Log::Error("Property " + number->Key() + " has an invalid value (expected number): " + it->second + ".");
            number->Set(0, true);
        }
    }
    for (const auto& [key, loader] : persistentObjects_) {
        auto it = data.find(key);
        if (it == data.end()) continue;
        // Each record has its own try, so one unreadable text does not stop the ones after it. The
        // loader is PersistentObject::Set, which converts and mends a local copy first and so
        // leaves the record unchanged when it throws.
        try {
            if (const std::string mended = loader(it->second); !mended.empty())
                KeepRejected(key, it->second, "holds a value that cannot be used, which takes its default: " + mended);
        } catch (const std::exception& error) {
            KeepRejected(key, it->second, std::string("cannot be read and is left at its default: ") + error.what());
        }
    }
}

// Keeps the text as it was read, since the next save of the record replaces it in the backend.
// Without a data folder the log line is the only trace.
void PlayFabPlayerPersistence::KeepRejected(const std::string& key, const std::string& text,
                                            const std::string& damage) {
    Log::Error("The stored record " + key + " " + damage);
    const std::string& folder = services::DataFolder::Path();
    if (folder.empty()) return;
    const std::string rejected = folder + "/rejected";
    const std::string name = key + "-" + platform::DateTime::UtcNow().ToString("yyyyMMddTHHmmssfff") + ".json";
    // The order matters: the name is checked before the disk is touched, and the folder has to
    // exist before the file is written into it.
    if (!services::DataFolder::IsPlainName(name) || !services::DataFolder::MakePrivateFolder(rejected) ||
        !services::DataFolder::WriteAtomically(rejected + "/" + name, text)) {
        Log::Error("The rejected text of " + key + " could not be kept in " + rejected + ".");
        return;
    }
    Log::Error("The rejected text of " + key + " is kept in " + rejected + "/" + name + ".");
}

void PlayFabPlayerPersistence::Succeed() {
    Log::Info("Player persistence initialized with PlayFab.");
    initError_.reset();
    // The flags change after the callback, so an Init made inside it is still refused as already
    // initializing.
    auto result = initResult_;
    if (result) result(PlayerPersistenceInitResult::SUCCESS);
    initilizing_ = false;
    initialized_ = true;
}

void PlayFabPlayerPersistence::Fail(const services::BackendError& error) {
    Log::Error(error.GenerateErrorReport());
    Log::Error("$Failed to initialize PlayFab player persistence: : " + error.errorMessage);
    // The profile in memory is not the stored one: writing it would overwrite the player's real data.
    dropWrites_ = true;
    unsaved_.clear();
    initError_ = error;
    auto result = initResult_;
    if (result) result(PlayerPersistenceInitResult::FAILURE);
    initilizing_ = false;
}

std::function<void(const services::BackendError&)> PlayFabPlayerPersistence::LogWriteError() const {
    // Captures nothing, so the handler may outlive this object.
    return [](const services::BackendError& error) {
        Log::Error(error.errorMessage);
        Log::Error(error.GenerateErrorReport());
    };
}

// Only queues; SendUnsaved does the sending. Several changes of one key between two saves collapse
// into the latest text.
void PlayFabPlayerPersistence::Write(const std::string& key, std::string text) {
    if (dropWrites_) {
        Log::Warning("The player data could not be read, so the change of " + key + " is not written.");
        return;
    }
    // The version comes from a counter shared by all keys and marks this very change, so Saved can
    // tell it from a later one of the same key.
    unsaved_[key] = Unsaved{std::move(text), ++versions_};
    changedSinceFailure_ = true;
}

std::vector<std::string> PlayFabPlayerPersistence::UnsavedKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : unsaved_) keys.push_back(entry.first);
    return keys;
}

// In normal running one save is out at a time, and changes made meanwhile wait for a later call.
// Quitting passes over both that limit and the retry wait, so savesOut_ can then exceed 1.
void PlayFabPlayerPersistence::SendUnsaved(bool quitting) {
    if (unsaved_.empty() || dropWrites_) return;
    if (!quitting) {
        if (savesOut_ > 0) return;
        // A failed save goes again with the next change, or when its wait is over.
        if (failing_ && !changedSinceFailure_ && platform::Time::RealTime() < retryAt_) return;
    } else {
        Log::Info("Quitting with " + std::to_string(unsaved_.size()) + " changed keys unsaved: they are sent now.");
    }
    // Every unsaved key, so that this save holds all that earlier ones failed to store.
    services::UserDataUpdate data;
    // The queue is copied, not emptied: a key leaves it only when Saved confirms it, so a failed
    // save loses nothing.
    std::map<std::string, std::uint64_t> sent;
    for (const auto& [key, change] : unsaved_) {
        data.emplace(key, change.text);
        sent.emplace(key, change.version);
    }
    ++savesOut_;
    // Lowered at sending, so a change made while the save is out raises it again and, should that
    // save fail, goes out without waiting.
    changedSinceFailure_ = false;
    std::weak_ptr<PlayFabPlayerPersistence*> alive = alive_;
    Backend().UpdateUserData(
        std::move(data),
        [alive, sent] {
            if (auto self = alive.lock()) (*self)->Saved(sent);
        },
        [alive](const services::BackendError& error) {
            if (auto self = alive.lock()) (*self)->SaveFailed(error);
        });
}

// A key leaves the queue only if it has not changed since it was sent. Say Coins went out as
// version 7 and was written again as version 8 in the meantime: 8 differs from 7, so the entry
// stays for the next save.
void PlayFabPlayerPersistence::Saved(const std::map<std::string, std::uint64_t>& sent) {
    --savesOut_;
    for (const auto& [key, version] : sent)
        if (auto it = unsaved_.find(key); it != unsaved_.end() && it->second.version == version) unsaved_.erase(it);
    if (!std::exchange(failing_, false)) return;
    // Cleared so that the next spell of failures logs its cause even when it is the same.
    failureLogged_.clear();
    Log::Info("The player data is saved again.");
    OnSaveRecovered.Raise();
}

void PlayFabPlayerPersistence::SaveFailed(const services::BackendError& error) {
    --savesOut_;
    // The retries of one spell log its cause once, and again only when the cause changes.
    if (std::string report = error.GenerateErrorReport(); report != failureLogged_) {
        Log::Error("The player data could not be saved (" + std::to_string(unsaved_.size()) +
                   " keys unsaved); it is tried again: " + error.errorMessage);
        Log::Error(report);
        failureLogged_ = std::move(report);
    }
    retryAt_ = platform::Time::RealTime() + kRetrySeconds;
    // Only the first failure of a spell raises the event: three failures and then a success give
    // one OnSaveFailed and one OnSaveRecovered.
    if (std::exchange(failing_, true)) return;
    OnSaveFailed.Raise(error);
}

// Sends every registered key to the backend without a value. The values held in memory are not
// touched here.
void PlayFabPlayerPersistence::ResetProfile(std::function<void()> onCompleted) {
    std::vector<std::string> keys;
    for (PersistentBool* flag : persistentBools_) keys.push_back(flag->Key());
    for (PersistentString* text : persistentStrings_) keys.push_back(text->Key());
    for (PersistentInt* number : persistentInts_) keys.push_back(number->Key());
    for (const auto& entry : persistentObjects_) keys.push_back(entry.first);
    Log::Info("Resetting all player data.");
    if (dropWrites_) {
        Log::Warning("The player data could not be read, so it is not reset.");
        return;
    }
    // The reset supersedes what was not saved yet.
    unsaved_.clear();
    while (!keys.empty()) {
        services::UserDataUpdate data;
        // Keys go out from the back in groups of up to six, one request each: 14 keys make
        // requests of 6, 6 and 2.
        for (int i = 0; i < 6 && !keys.empty(); ++i) {
            data.emplace(keys.back(), std::nullopt);
            keys.pop_back();
        }
        std::function<void()> done;
        if (onCompleted) done = onCompleted;
        Backend().UpdateUserData(std::move(data), done, LogWriteError());
    }
}

}  // namespace game
