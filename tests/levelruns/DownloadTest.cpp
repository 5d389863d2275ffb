// The level content download: the stored record and its first write, the full and the single-group sequences
// with their messages (a failed fetch says so and is offered again), the prompt's answers, the progress rule, and
// the pop-up's percentage and delayed hide.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/AssetAddressableBase.h"
#include "levelruns/assets/BrindlecoveLevelAssetAddressableSO.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/download/AssetDownloadManager.h"
#include "levelruns/download/DownloadPopupUI.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Failures.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "platform/ui/Button.h"
#include "shell/widgets/PromptManager.h"
#include "support/Frames.h"

namespace game::test {
namespace {

namespace services = platform::services;
using platform::Object;
using platform::Ref;

// Runs the download service on real folders inside a temporary one, with small JSON files as
// bundles, and answers its offer the way a player would. Boot starts the services, builds the
// groups, the prompt, the pop-up and the service object, and lets the first status check run; what
// a test changes on those objects has to come after it. Time passes only through Frames, which
// also collects the titles and percentages the pop-up shows. Those two lists grow until a test
// clears them. UntilIdle carries a sequence to its end and through the re-check, after which the
// missing groups and the stored record can be read.
class Download : public platform::test::EngineTest {
protected:
    Download() {
        std::filesystem::create_directories(folder.File("source"));
        std::filesystem::create_directories(folder.File("built"));
        // Jungle is left out on purpose: its fetch fails in every test that does not write the
        // bundle itself.
        for (const char* label : {"Desert", "Castle", "Enemies"}) Bundle("source", label);
        Bundle("built", "Forest");
    }
    ~Download() override {
        // The engine goes first, because its frame system calls into the services. The failure
        // switches are reset so that a test which sets one does not pass it on to the next, and
        // the Started check covers a test whose services never came up.
        platform::Engine::Shutdown();
        services::Failures::Reset();
        if (services::Started()) services::Shutdown();
    }

    void Bundle(const char* where, const char* label) {
        // Opening the stream replaces an existing file, so the same call that creates a bundle
        // also mends a broken one. The folder must exist already, since a stream does not create
        // it.
        std::ofstream(folder.File(std::string(where) + "/" + label + ".json"))
            << R"({"biome": ")" << label << R"(", "templates": {"Tile": {"mesh": "box"}}})";
    }

    /// Starts the services on the fixture's folders; `stored` is the record already on the device.
    void Boot(const std::string& stored = {}) {
        services::ServiceSettings settings;
        settings.dataDir = folder.File("data");
        settings.content = folder.File("source");
        settings.builtInContent = folder.File("built");
        settings.deviceId = "device";
        settings.fixedPlayerId = "PLAYER";
        ASSERT_TRUE(services::Start(settings));
        // Written after the services are up and before the download service is activated, so the
        // first status check finds it. An empty argument leaves the preference unset, as on a
        // first start.
        if (!stored.empty()) services::Preferences::SetString("GroupDownloadStatus", stored);
        // Services move on only when a frame runs, so a fetch makes no progress between two calls
        // of Frames.
        platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { services::Update(); });

        run = Object::Create("GameManager")->Add<GameManager>();
        builder = Object::Create("LevelManager")->Add<LevelManager>();
        // Out of biome order on purpose: the service sorts them.
        for (Level biome : {Level::Castle, Level::Forest, Level::Jungle, Level::Desert, Level::Graveyeard}) {
            // AssetNameDebug is the bare biome name and name carries the suffix Group. The two
            // differ so that the titles show which of them a sequence uses.
            auto group = std::make_shared<LevelGroupSO>();
            group->biomType = biome;
            group->name = std::string(platform::json::EnumName(biome)) + "Group";
            group->assetStatus.AssetNameDebug = std::string(platform::json::EnumName(biome));
            // Forest alone counts as shipped with the app, and Graveyeard alone is disabled, so
            // three of the five groups are left to fetch: Desert, Jungle and Castle.
            group->assetStatus.isInBuild = biome == Level::Forest;
            group->BiomEnabeled = biome != Level::Graveyeard;
            builder->propScriptableGroupList.push_back(group);
        }

        auto promptObject = Object::Create("Prompt");
        // The prompt stays inactive until an offer opens it, which is why its active flag can
        // stand for an open offer in the tests.
        promptObject->SetActive(false);
        prompt = promptObject->Add<PromptManager>();
        prompt->promptMenu.UIElement = Object::Create("Window", promptObject);
        prompt->background = Object::Create("Shade", promptObject);
        prompt->yesButton = Object::Create("Yes", promptObject)->Add<platform::Button>();
        prompt->noButton = Object::Create("No", promptObject)->Add<platform::Button>();

        auto popupObject = Object::Create("DownloadPopup");
        popupObject->SetActive(false);
        popup = popupObject->Add<DownloadPopupUI>();
        popup->popUp.UIElement = Object::Create("Element", popupObject);
        popup->popUpPanel = Object::Create("Panel", popup->popUp.UIElement);
        popup->popUpPanel->Add<platform::RectTransform>();
        popup->detailsObject = Object::Create("Details", popup->popUpPanel);
        popup->titleText = Object::Create("Title", popup->popUpPanel)->Add<platform::Text>();
        popup->persentagegroup = Object::Create("Percentage", popup->detailsObject);
        popup->persentageText = popup->persentagegroup->Add<platform::Text>();
        popup->persentagegroup->SetActive(false);

        auto serviceObject = Object::Create("AssetDownloadManager");
        serviceObject->SetActive(false);
        service = serviceObject->Add<AssetDownloadManager>();
        // A short delay keeps the sequences within the frame limit of UntilIdle; a test that needs
        // the pop-up to stand longer raises it.
        service->popUpDelays = 0.1f;
        service->promptManager = prompt;
        service->downloadPopupUI = popup;
        // Activated last, when the prompt, the pop-up, the groups and the stored record are all in
        // place for it to use.
        serviceObject->SetActive(true);
        Frames(60);  // the status check waits half a second
    }

    /// Runs frames, noting every new title of the pop-up and every percentage it shows.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::test::Frame();
            // Boot runs frames too, and the guard lets Frames work before the pop-up exists. The
            // title is read once a frame and noted only when it differs from the last one noted,
            // so a title replaced within the same frame does not appear in the list.
            if (popup && popup->titleText) {
                const std::string& title = popup->titleText->Value();
                if (!title.empty() && (titles.empty() || titles.back() != title)) titles.push_back(title);
            }
            // A figure counts only while its group is active; a value kept by a hidden pop-up is
            // not noted.
            if (popup && popup->persentagegroup && popup->persentagegroup->ActiveSelf()) {
                const std::string& shown = popup->persentageText->Value();
                if (percentages.empty() || percentages.back() != shown) percentages.push_back(shown);
            }
        }
    }
    void UntilIdle() {
        // Waits for both the download and the prompt flag to clear. The limit of 1200 frames makes
        // a sequence that hangs end in a failed check instead of an endless loop.
        for (int i = 0; i < 1200 && (service->IsDownloadInProcess() || run->hasPrmptedDownloadScreen); ++i) Frames(1);
        Frames(60);  // the re-check
    }

    std::shared_ptr<LevelGroupSO> Group(Level biome) const {
        for (const auto& g : builder->propScriptableGroupList)
            if (g->biomType == biome) return g;
        return nullptr;
    }
    // A preference that was never written reads as empty text.
    static std::string Stored() { return services::Preferences::GetString("GroupDownloadStatus").value_or(""); }
    std::vector<Level> Missing() const {
        std::vector<Level> out;
        for (const auto& g : service->downloadList) out.push_back(g->biomType);
        return out;
    }
    void Answer(PromptManager::UserResponceType response) {
        // Applying an answer to a closed prompt would prove nothing, so the open offer is checked
        // first. A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(prompt->Owner().ActiveSelf()) << "the offer is open";
        prompt->ApplyAction(response);
    }
    /// Accepts the download offer, waits until it is over and gives the errors logged meanwhile.
    std::vector<std::string> DownloadLoggingErrors() {
        std::vector<std::string> errors;
        // The listener writes into a local list, so it is removed before the list is returned. It
        // is added before the offer, so errors from the whole sequence are caught.
        int listener = platform::Log::AddListener([&](const platform::LogLine& line) {
            if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
        });
        service->TryPrompt();
        Answer(PromptManager::UserResponceType::Positive);
        UntilIdle();
        platform::Log::RemoveListener(listener);
        return errors;
    }
    /// Whether one of `lines` holds every one of `parts`.
    static bool OneHoldsAll(const std::vector<std::string>& lines, std::initializer_list<std::string_view> parts) {
        // All parts must stand in the same line; a bundle name in one message and the cause in
        // another do not count.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](std::string_view part) { return line.find(part) != std::string::npos; });
        });
    }

    services::TempFolder folder;
    Ref<GameManager> run;
    Ref<LevelManager> builder;
    Ref<PromptManager> prompt;
    Ref<DownloadPopupUI> popup;
    Ref<AssetDownloadManager> service;
    std::vector<std::string> titles;
    std::vector<std::string> percentages;
};

TEST_F(Download, TheFirstCheckWritesOneEntryPerEnabledGroupInBiomeOrderAndListsTheMissingOnes) {
    Boot();
    // Castle was registered first and comes out last, which shows the sorting. Four entries come
    // from five groups, because the disabled one gets none.
    EXPECT_EQ(Stored(),
              "[\n  {\n    \"BiomType\": 1,\n    \"IsDownloaded\": true\n  },\n  {\n    \"BiomType\": 2,\n"
              "    \"IsDownloaded\": false\n  },\n  {\n    \"BiomType\": 3,\n    \"IsDownloaded\": false\n  },\n"
              "  {\n    \"BiomType\": 5,\n    \"IsDownloaded\": false\n  }\n]");
    EXPECT_EQ(Missing(), (std::vector<Level>{Level::Desert, Level::Jungle, Level::Castle}));
    EXPECT_TRUE(service->CanDownload());
    EXPECT_FALSE(Group(Level::Graveyeard)->assetStatus.IsDownloaded()) << "a disabled group is skipped, not fetched";
}

TEST_F(Download, TheStoredRecordIsReadBackAndAGroupInTheBuildKeepsItsEntry) {
    // Desert was fetched in an earlier run; Forest's entry says false, but Forest ships with the app; Ramparts has
    // no group any more and keeps the offer possible.
    Boot(R"([{"BiomType": 1, "IsDownloaded": false}, {"BiomType": 2, "IsDownloaded": true},
             {"BiomType": 12, "IsDownloaded": false}])");
    EXPECT_TRUE(Group(Level::Desert)->assetStatus.IsDownloaded());
    EXPECT_TRUE(Group(Level::Forest)->assetStatus.IsDownloaded());
    EXPECT_EQ(Missing(), (std::vector<Level>{Level::Jungle, Level::Castle}));
    auto record = AssetDownloadManager::ReadData();
    // Three stored entries and two new ones make five. The stored ones keep their places, so
    // Ramparts stays at index 2 and Jungle and Castle follow at 3 and 4.
    ASSERT_EQ(record.size(), 5u) << "the entries of Jungle and Castle are appended";
    EXPECT_FALSE(record[0].IsDownloaded) << "a check never changes the entry of a group in the build";
    EXPECT_EQ(record[2].BiomType, Level::Ramparts);
    EXPECT_EQ(record[3].BiomType, Level::Jungle);

    // Sets the flag of Ramparts as well, which no fetch could do because it has no group; with one
    // entry still false the offer would remain possible.
    for (auto& entry : service->downloadStatusList) entry.IsDownloaded = true;
    service->TryPrompt();
    Frames(2);
    EXPECT_FALSE(prompt->Owner().ActiveSelf()) << "nothing is offered when everything is on the device";
    EXPECT_FALSE(run->hasPrmptedDownloadScreen);
}

TEST_F(Download, TheFullSequenceFetchesInBiomeOrderAndSaysWhichFetchFailed) {
    // Jungle is missing from the source: its fetch fails, the others go on.
    Boot();
    service->TryPrompt();
    EXPECT_TRUE(run->hasPrmptedDownloadScreen);
    Answer(PromptManager::UserResponceType::Positive);
    EXPECT_TRUE(service->IsDownloadInProcess());
    UntilIdle();
    // The Enemies bundle comes before the groups. Forest is missing from the list because it ships
    // with the app. Jungle's failure does not stop Castle, but it decides the closing message.
    EXPECT_EQ(titles, (std::vector<std::string>{"Downloading Enemies", "Started Downloading DesertGroup",
                                                "Completed Download DesertGroup", "Started Downloading JungleGroup",
                                                "Download Failed JungleGroup", "Started Downloading CastleGroup",
                                                "Completed Download CastleGroup", "Download Failed"}));
    ASSERT_FALSE(percentages.empty());
    // The fetch's last fraction is written as it ends, and the message that follows in the same frame hides it.
    EXPECT_EQ(popup->persentageText->Value(), "100%");
    EXPECT_FALSE(run->hasPrmptedDownloadScreen);
    EXPECT_EQ(Missing(), (std::vector<Level>{Level::Jungle})) << "the failed group is offered again";
    auto record = AssetDownloadManager::ReadData();
    // The record is in biome order here: Forest at 0, Desert at 1, Jungle at 2 and Castle at 3.
    EXPECT_TRUE(record[1].IsDownloaded);
    EXPECT_FALSE(record[2].IsDownloaded);
    EXPECT_TRUE(record[3].IsDownloaded);
    EXPECT_TRUE(services::Content().IsOnDevice("Castle"));

    // The second offer fetches what is left; with the bundle back at the source it closes with the good news.
    Bundle("source", "Jungle");
    titles.clear();
    service->TryPrompt();
    Answer(PromptManager::UserResponceType::Positive);
    UntilIdle();
    EXPECT_EQ(titles.back(), "Done! Play On");
    EXPECT_TRUE(Missing().empty());
    EXPECT_FALSE(service->CanDownload());
}

TEST_F(Download, ABundleThatCannotBeBuiltIsNotKeptAndIsFetchedAgainOnceTheSourceIsMended) {
    // Replaces the fixture's good Desert bundle. Tile could be built, but the child of Pot names a
    // mesh that does not exist, and one bad template is enough to refuse the whole bundle.
    std::ofstream(folder.File("source/Desert.json"))
        << R"({"templates": {"Tile": {"mesh": "box"}, "Pot": {"children": [{"mesh": "teapot"}]}}})";
    Boot();
    const std::vector<std::string> errors = DownloadLoggingErrors();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Download Failed DesertGroup"), titles.end());
    EXPECT_FALSE(services::Content().IsOnDevice("Desert")) << "an unusable bundle is not kept";
    EXPECT_TRUE(OneHoldsAll(errors, {"Desert", "template Pot", "unknown mesh teapot"}))
        << "the refusal names the bundle and the template";

    Bundle("source", "Desert");
    // Jungle has to be supplied as well: with it still missing, the sequence would close with the
    // failure message even though Desert is mended.
    Bundle("source", "Jungle");
    titles.clear();
    service->TryPrompt();
    Answer(PromptManager::UserResponceType::Positive);
    UntilIdle();
    EXPECT_EQ(titles.back(), "Done! Play On");
    EXPECT_TRUE(services::Content().IsOnDevice("Desert"));
}

TEST_F(Download, ABundleWithoutATileItsLevelsNameIsNotKeptAndAKeptOneIsDroppedAndFetchedAgainWhenItFails) {
    auto chest = std::make_shared<BrindlecoveLevelAssetAddressableSO>();
    chest->name = "DesertChest";
    chest->geometryAddressable = {"Desert", "DesertChestTile"};
    // Valid in itself and able to build its one template; it is refused only because a level of
    // the group asks for DesertChestTile.
    const std::string lacking = R"({"templates": {"Tile": {"mesh": "box"}}})";
    const std::string whole = R"({"templates": {"Tile": {"mesh": "box"}, "DesertChestTile": {"mesh": "box"}}})";
    std::ofstream(folder.File("source/Desert.json")) << lacking;
    Boot();
    // The groups exist only after Boot, and the chest must be attached before the download, whose
    // check goes by the tiles that the group's levels name.
    Group(Level::Desert)->chestStage = chest;
    const std::vector<std::string> errors = DownloadLoggingErrors();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Download Failed DesertGroup"), titles.end());
    EXPECT_FALSE(services::Content().IsOnDevice("Desert")) << "a bundle without a tile its levels use is not kept";
    EXPECT_TRUE(OneHoldsAll(errors, {"Desert", "no template DesertChestTile"}))
        << "the refusal names the bundle and the missing tile";

    // A copy kept before the check (or changed at its source since): the tile that it cannot build drops it, and
    // the mended source is fetched again and builds.
    std::filesystem::create_directories(folder.File("data/bundles"));
    // Writing into the device folder by hand goes around the check made after a fetch, which is
    // how a lacking copy gets there.
    std::ofstream(folder.File("data/bundles/Desert.json")) << lacking;
    std::ofstream(folder.File("source/Desert.json")) << whole;
    // The files were changed behind the loader's back, so bundles it already holds must not answer
    // the next request.
    AssetAddressableBase::ForgetBundles();
    auto building = chest->GetAsset_TASK(Object::Create("Tiles"));
    // The task moves on only as frames run. After 600 frames the loop gives up, and the assertion
    // below stops the test before the result of an unfinished task is read.
    for (int i = 0; i < 600 && !building.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(building.IsCompleted());
    EXPECT_TRUE(building.Result()) << "the tile is built from the fetched copy";
    // Comparing the full text shows that the lacking copy was replaced, not merely that some file
    // is there.
    EXPECT_EQ(services::DataFolder::Read(folder.File("data/bundles/Desert.json")), whole);

    // With the source still lacking it, the tile fails once, names the bundle, and nothing is kept.
    std::ofstream(folder.File("data/bundles/Desert.json")) << lacking;
    std::ofstream(folder.File("source/Desert.json")) << lacking;
    AssetAddressableBase::ForgetBundles();
    auto failing = chest->GetAsset_TASK(Object::Create("Tiles"));
    for (int i = 0; i < 600 && !failing.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(failing.IsCompleted());
    // The task still completes and gives an empty result, so a caller has to check the result and
    // not only the completion.
    EXPECT_FALSE(failing.Result());
    EXPECT_FALSE(services::Content().IsOnDevice("Desert"));
}

TEST_F(Download, WithTheDownloadSwitchedToFailNothingIsRecordedAndTheOfferStays) {
    Boot();
    // Three groups are missing and two are allowed, so Castle is not tried and the titles end
    // after Jungle.
    service->maxDownloads = 2;
    // Desert's bundle is present at the source and still fails: the switch makes the fetch fail,
    // not a missing file.
    services::Failures::Set(services::Service::Download, true);
    service->TryPrompt();
    Answer(PromptManager::UserResponceType::Positive);
    UntilIdle();
    EXPECT_EQ(titles, (std::vector<std::string>{"Downloading Enemies", "Started Downloading DesertGroup",
                                                "Download Failed DesertGroup", "Started Downloading JungleGroup",
                                                "Download Failed JungleGroup", "Download Failed"}))
        << "at most two groups a sequence";
    for (const auto& entry : AssetDownloadManager::ReadData())
        EXPECT_EQ(entry.IsDownloaded, entry.BiomType == Level::Forest);
    // All three stay on the list, both the two that failed and Castle, which was never tried.
    EXPECT_EQ(Missing(), (std::vector<Level>{Level::Desert, Level::Jungle, Level::Castle}));
    EXPECT_TRUE(service->CanDownload());
}

TEST_F(Download, ANoAnswerClearsThePromptFlagAndTheSingleGroupFormFetchesOnlyItsGroup) {
    Boot();
    service->TryPrompt();
    Answer(PromptManager::UserResponceType::Negative);
    EXPECT_FALSE(run->hasPrmptedDownloadScreen);
    EXPECT_FALSE(service->IsDownloadInProcess());

    service->TryPromptSpecific(Group(Level::Castle));
    Answer(PromptManager::UserResponceType::Positive);
    service->StartDownloadFromUserResponce();  // a second yes while one runs starts nothing
    UntilIdle();
    // The single form shows AssetNameDebug, so it says Castle and not CastleGroup. It fetches no
    // Enemies bundle and has no closing message after the group's own.
    EXPECT_EQ(titles, (std::vector<std::string>{"Started Downloading Castle", "Completed Download Castle"}));
    EXPECT_EQ(Missing(), (std::vector<Level>{Level::Desert, Level::Jungle}));
    EXPECT_TRUE(AssetDownloadManager::ReadData()[3].IsDownloaded) << "a fetched group is stored at once";
}

TEST_F(Download, ADownloadGoesOnAndItsPopUpOpensWhileTheGameTimeStandsStill) {
    // A screen that freezes play (a chest opening, the pause menu) holds the time scale at 0 while it shows.
    Boot();
    // From here anything that counts scaled time stands still, so both the opening of the pop-up
    // and the sequence have to run on unscaled time to finish.
    platform::Time::SetTimeScale(0);
    popup->ShowPopUp("Hello", false);
    Frames(40);
    EXPECT_FLOAT_EQ(popup->popUp.UIElement->LocalScale().x, 1) << "the pop-up has opened whole";
    service->TryPrompt();
    Answer(PromptManager::UserResponceType::Positive);
    UntilIdle();
    // The scale belongs to the engine and not to this fixture's objects, so it is put back once
    // the sequence is over.
    platform::Time::SetTimeScale(1);
    EXPECT_FALSE(service->IsDownloadInProcess());
    EXPECT_EQ(titles.back(), "Download Failed") << "the sequence ran to its end (Jungle's bundle is missing)";
    EXPECT_EQ(Missing(), (std::vector<Level>{Level::Jungle}));
}

TEST_F(Download, ALevelAskedForDuringTheDownloadBringsThePopUpUpAgainAndOffersNothing) {
    Boot();
    // Ten times the delay set by Boot, so that the sequence is still running when the pop-up has
    // finished opening.
    service->popUpDelays = 1;
    service->TryPrompt();
    Answer(PromptManager::UserResponceType::Positive);
    Frames(20);
    // Waits for the full scale, since the check after the second request means something only if
    // the pop-up had reached 1 before it.
    for (int i = 0; i < 60 && popup->popUp.UIElement->LocalScale().x != 1; ++i) Frames(1);
    ASSERT_FLOAT_EQ(popup->popUp.UIElement->LocalScale().x, 1) << "the pop-up stands open";
    run->TryPromptDownload();
    Frames(2);
    // Two frames after the request the scale is below 1 again, which can only come from the
    // opening having been restarted.
    EXPECT_LT(popup->popUp.UIElement->LocalScale().x, 1) << "the pop-up opens again";
    EXPECT_FALSE(prompt->Owner().ActiveSelf()) << "no second offer while one download runs";
    UntilIdle();
    EXPECT_FALSE(service->IsDownloadInProcess());
}

TEST_F(Download, AMessageThatStaysIsShownWholeThenShrinksIntoItsBadgeAndTheNextIsShownWholeAgain) {
    Boot();
    // With a wait of one second, 30 frames fall inside it and 90 are past it. The 60 frames that
    // follow leave time for the shrinking itself.
    popup->delayToMinimisePopUp = 1;
    popup->ShowPopUp("Started Downloading Desert", false);
    Frames(30);
    EXPECT_TRUE(popup->detailsObject->ActiveSelf()) << "read whole first";
    Frames(60);
    EXPECT_FALSE(popup->detailsObject->ActiveSelf()) << "a badge after a moment";
    Frames(60);
    EXPECT_FLOAT_EQ(popup->popUpPanel->LocalScale().x, popup->minimizeScale);

    popup->ShowPopUp("Completed Download Desert", false);
    EXPECT_TRUE(popup->detailsObject->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->popUpPanel->LocalScale().x, 1) << "the next message is whole at once";
    // The second message has used half its wait when the third replaces it. After 40 more frames
    // the second one's second would be over at frame 60 of 70, while the third is only 40 frames
    // old and must still be whole; another 40 take it past its own.
    Frames(30);
    popup->ShowPopUp("Started Downloading Jungle", false);
    Frames(40);
    EXPECT_TRUE(popup->detailsObject->ActiveSelf()) << "the last message's wait does not cut this one short";
    Frames(40);
    EXPECT_FALSE(popup->detailsObject->ActiveSelf());

    popup->ShowPopUp("Done! Play On", true);
    // Past the one-second wait that shrinks a message which stays, so the active details show that
    // this kind is exempt.
    Frames(90);
    EXPECT_TRUE(popup->detailsObject->ActiveSelf()) << "a message that goes by itself is never shrunk";
}

TEST(DownloadProgress, AReportNeedsARiseOfMoreThanATenthOfTheLastOne) {
    struct Case {
        float last, next;
        bool reported;
    };
    // The rise has to be more than a tenth, not equal to it: from 0.4 the limit is 0.44, so 0.44
    // is held back and 0.45 is reported. From 0 any rise counts, but no change does not. After 1
    // nothing more can be reported, because a fraction never reaches 1.1.
    for (const Case& c : {Case{0, 0, false}, Case{0, 0.01f, true}, Case{0.4f, 0.44f, false}, Case{0.4f, 0.45f, true},
                          Case{1, 1, false}})
        EXPECT_EQ(AssetDownloadStatus::ShouldReport(c.last, c.next), c.reported) << c.last << " -> " << c.next;
}

TEST_F(Download, ThePopUpShowsThePercentageOnlyWhileShownAndHidesAfterItsDelay) {
    Boot();
    EXPECT_EQ(DownloadPopupUI::FormatPersentage(25), "25.00%");
    EXPECT_EQ(DownloadPopupUI::FormatPersentage(98.5f), "98.50%");
    // Near the end the figure is rounded up: 98.5 still has its two decimals, while 99 already
    // reads as complete.
    EXPECT_EQ(DownloadPopupUI::FormatPersentage(99), "100%");

    // The update takes a fraction from 0 to 1 and the field holds it times one hundred, the scale
    // FormatPersentage expects: 0.3 is kept as 30.
    popup->UpdatePersentage(0.3f);
    EXPECT_FLOAT_EQ(popup->persentage, 30);
    EXPECT_FALSE(popup->persentagegroup->ActiveSelf()) << "a hidden pop-up only keeps the value";
    EXPECT_EQ(popup->persentageText->Value(), "");

    popup->ShowPopUp("Hello", false);
    // Showing a message sets the value back to 0, so the 30 kept while the pop-up was hidden does
    // not turn up in it.
    EXPECT_FLOAT_EQ(popup->persentage, 0);
    popup->UpdatePersentage(0.25f);
    EXPECT_EQ(popup->persentageText->Value(), "25.00%");
    // Looks at the parents too: the figure is visible only if the details, the panel and the
    // pop-up around it are active.
    EXPECT_TRUE(popup->persentagegroup->ActiveInHierarchy());

    // The delay is in seconds: after 50 frames the pop-up still stands, and after 70 it is gone.
    popup->HidePopUp(1, true);
    Frames(50);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    Frames(20);
    EXPECT_FALSE(popup->Owner().ActiveSelf());

    popup->ShowPopUp("Hello", false);
    popup->UpdatePersentage(1);
    popup->ShowPopUp("Next", false);
    EXPECT_FALSE(popup->persentagegroup->ActiveSelf()) << "a new message does not keep the last one's figure";
    // The figure comes back with the first update after the new message, and with that update's
    // value, not the 100% from before.
    popup->UpdatePersentage(0.5f);
    EXPECT_EQ(popup->persentageText->Value(), "50.00%");

    popup->ShowPopUp("Again", false);
    popup->HidePopUp(1, true);
    popup->EnableTapToDismiss(false);  // cancels the pending hide
    // Well past the one-second delay, so a pending hide that had survived would have closed the
    // pop-up by now.
    Frames(90);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    // A delay of 0 hides within the call itself; the check that follows runs no frame in between.
    popup->HidePopUp(0, true);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game::test
