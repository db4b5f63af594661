/*
 * Drives the shell's services inside a launched game and reads back what they hold: version words,
 * countdowns, formatted spans, translated terms and sound sources. The fixture launches without a
 * server, and Make hangs the component under test on a new layer. Game time moves through Wait,
 * Step and Restart, so what a timer should show depends on the waits before it, including the 2.2
 * seconds spent in SetUp.
 */
#include <regex>

#include "engine/base/Strings.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Device.h"
#include "engine/storage/Preferences.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/AppVersion.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"
#include "shell/time/TimeManagement.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

using namespace std::chrono_literals;

class ShellServices : public Journey {
protected:
    void SetUp() override { Launch({.server = "none", .settings = "version = 6.1.9.190"}).Wait(2.2); }
    template <class T>
    static T& Make() {
        return Root().GetNode().Instantiate("kit/Layer").Add<T>();
    }
};

TEST_F(ShellServices, TheVersionSplitsIntoItsParts) {
    EXPECT_EQ(AppVersion::Current().versionStr, "6.1");
    EXPECT_EQ(AppVersion::GetBundleVersion(), "6.1.9.190");
}

TEST_F(ShellServices, TheSystemsMajorVersionIsItsSecondOrThirdWord) {
    EXPECT_EQ(AppVersion::Current().iOSVersion, "6");
    // The number is cut at its first dot: "iPhone OS 16.1.1" gives "16" from the third word. A
    // name of one word comes back whole.
    for (const auto& [system, major] :
         {std::pair{"iOS 17.2", "17"}, {"iPhone OS 16.1.1", "16"}, {"Darwin", "Darwin"}}) {
        Service<Device>().facts.operatingSystem = system;
        EXPECT_EQ(AppVersion::GetIOSVersion(), major);
        EXPECT_EQ(AppVersion::Current().iOSVersion, major);
    }
}

TEST_F(ShellServices, ACountdownGoesOnAcrossARestart) {
    // Within a second, whose fraction the stored end cannot hold.
    ASSERT_TRUE(game->WaitUntil([] { return Service<Clock>().UtcNow().time_since_epoch() % 1s == 500ms; }));
    Make<DeviceTimer>().StartTimer(3600, {}, "offerTimerId");
    // This gap, the wait below and one frame of 1/60 s add up to ten minutes, so 3600 - 600 = 3000
    // s are left, which reads 00:50:00.
    game->Restart(10min - FromSeconds(2.2) - FromSeconds(1 / 60.0));
    game->Wait(2.2);

    auto& timer = Make<DeviceTimer>();
    EXPECT_FALSE(timer.ResumeTimer("other", {}));
    ASSERT_TRUE(timer.ResumeTimer("offerTimerId", {}));
    EXPECT_EQ(TimeFormator::FormatedTime(timer.GetRemainingTime()), "00:50:00");
}

TEST_F(ShellServices, ACountdownMayBeRestartedByItsOwnCallback) {
    auto& timer = Make<DeviceTimer>();
    int ends = 0;
    const Callback<> count{this, [&] { ++ends; }};
    // The callback starts a new countdown on the timer that is just ending, under the same id. The
    // old state and key must be gone before the call, or clearing them would wipe the new ones.
    // The second countdown ends at about 1 + 2 = 3 s, so it still runs at 1.5 s.
    timer.StartTimer(1, {this, [&] { timer.StartTimer(2, count, "again"); }}, "again");
    game->Wait(1.5);
    EXPECT_TRUE(timer.GetIsTimerRunning() && Prefs().HasKey("again_endtime"));
    game->Wait(5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.GetIsTimerRunning() || Prefs().HasKey("again_endtime"));

    timer.StartTimer(60, {}, "first");
    // A length of zero calls back inside StartTimer, with no frame in between, and leaves no key
    // of its own.
    timer.StartTimer(0, count, "second");
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(Prefs().HasKey("first_endtime"));
    EXPECT_FALSE(Prefs().HasKey("second_endtime"));
}

TEST_F(ShellServices, AGlobalCountdownWaitsForTheServersClockAndFollowsIt) {
    auto& timer = Make<GlobalTimer>();
    timer.StartTimer(100, {}, "spin");
    game->Wait(5);
    EXPECT_EQ(timer.GetRemainingTime(), 0s);

    TimeManagement& time = TimeManagement::Instance();
    time.SyncLocalTime(static_cast<double>(ToUnixMilliseconds(time.GetDeviceTime() + 90s)));
    game->Step();
    // The end lies 100 s after the start on the device's clock. 5 s have passed and the server is
    // 90 s ahead, so 100 - 5 - 90 = 5 s are left.
    EXPECT_NEAR(TotalSeconds(timer.GetRemainingTime()), 5, 0.05);
    // IST is 5 h 30 min ahead of UTC: 19800 s plus the server's 90 s gives 19890.
    EXPECT_NEAR(TotalSeconds(time.GetCurrentTime(TimeStandards::IST) - time.GetDeviceTime()), 19890, 0.05);
}

TEST_F(ShellServices, SpansReadAsCountdownsAndAges) {
    // Fractions are dropped, not rounded: 60999 ms counts as 60 s. The offer form leaves out
    // leading units that are zero.
    const std::tuple<TimeSpan, const char*, const char*> cases[] = {
        {0s, "00:00:00", "00s"},
        {60999ms, "00:01:00", "01m:00s"},
        {3725s, "01:02:05", "01h:02m:05s"},
        {86400s, "01:00:00:00", "01d:00h:00m:00s"}};
    for (const auto& [span, countdown, offer] : cases) {
        EXPECT_EQ(TimeFormator::FormatedTime(span), countdown);
        EXPECT_EQ(TimeFormator::FormatedTimeForOffers(span), offer);
    }

    Node& label = Root().GetNode().Instantiate("kit/Label");
    TimerConstant::GetUTCTimeDiff(IsoDateText(Service<Clock>().UtcNow() - 29h), label);
    // Text that is no date leaves the label as it was, so it still shows the one whole day in 29
    // h.
    TimerConstant::GetUTCTimeDiff("yesterday", label);
    EXPECT_EQ(label.Get<Text>().GetText(), "1 " + Term(Locale::Days_Ago));
}

TEST_F(ShellServices, LabelsKeepTheirValuesThroughAChangeOfLanguage) {
    Node& label = Root().GetNode().Instantiate("kit/Label");
    SetTerm(label, Locale::Lvl_d1, {"7"});
    game->Step();
    const std::string english = label.Get<Text>().GetText();
    Root().localizationManager->ChooseLanguage(LanguageType::AR);
    EXPECT_THAT(label.Get<Text>().GetText(), testing::AllOf(testing::Ne(english), testing::HasSubstr("7")));
    // Shaping drops the vowel mark and turns 12 into Arabic digits, but the digit inside {0} must
    // stay or the placeholder could no longer be filled.
    EXPECT_EQ(ShapeArabic("مَرحبا 12 {0}"), "مرحبا ١٢ {0}");

    EXPECT_EQ(Term(655), "");
    expectedErrors = 1;
}

TEST_F(ShellServices, EveryTermIsWrittenInEachLanguage) {
    std::vector<int> ids{745, 803, 804, 805, 806, 807, 808, 809, 812, 813};
    for (int id = 1; id <= 677; ++id) {
        if ((id < 375 || id > 380) && id != 655) ids.push_back(id);
    }
    const auto hasLetterIn = [](const std::string& text, char32_t first, char32_t last) {
        return std::ranges::any_of(DecodeUtf8(text), [&](char32_t c) { return c >= first && c <= last; });
    };
    const auto isWords = [](const std::string& text) {
        const std::regex word("[A-Za-z]{3,}");
        return std::regex_search(text, word) && text != "Brimvale" && text != "Facebook";
    };

    const auto& table = Root().localizationManager->GetNode().Get<LocalizationDataHandler>();
    for (const int id : ids) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(table.IsDataAvailable(id));
        for (const LanguageType language : {LanguageType::HI, LanguageType::ID, LanguageType::AR}) {
            EXPECT_FALSE(table.TextOf(id, language).empty());
        }
        // A text without a run of three Latin letters may look the same in all languages.
        // Indonesian uses Latin letters itself, so for it the check above has to do.
        if (!isWords(table.TextOf(id, LanguageType::EN))) continue;
        EXPECT_TRUE(hasLetterIn(table.TextOf(id, LanguageType::HI), U'\u0900', U'\u097F'));
        EXPECT_TRUE(hasLetterIn(table.TextOf(id, LanguageType::AR), U'\u0620', U'\u064A'));
    }
}

TEST_F(ShellServices, ALabelKeepsItsValuesAndItsStyleForTheNextChange) {
    auto& label = Root().GetNode().Instantiate("kit/Label").GetOrAdd<LocalizeMe>();
    const auto font = [&] { return label.GetNode().Config<std::string>("fontName"); };
    const auto text = [&] { return label.Get<Text>().GetText(); };

    label.SetTerm(Locale::Lvl_d1, "7", TextStyle::Header);
    EXPECT_EQ(font(), "header");
    game->Step();
    // Without values the raw "{0}" is shown, yet "7" stays stored and fills the text at the next
    // change of language.
    label.SetTerm(Locale::Lvl_d1, TextStyle::Header);
    EXPECT_THAT(text(), testing::HasSubstr("{0}"));
    Root().localizationManager->ChooseLanguage(LanguageType::ID);
    EXPECT_EQ(text(), "Lv 7");

    label.SetTerm(Locale::Lvl_d1, std::vector<std::string>{"8"});
    // The style works alike: leaving it out shows the normal font now, while the stored Header
    // returns with the next language.
    EXPECT_EQ(font(), "normal");
    Root().localizationManager->ChooseLanguage(LanguageType::HI);
    EXPECT_EQ(font(), "headerHindi");
    EXPECT_THAT(text(), testing::HasSubstr("8"));
}

TEST_F(ShellServices, ATermTableOfOneRowFailsAfterItsTimeOut) {
    auto& handler = Make<LocalizationDataHandler>();
    handler.SetEnabled(false);
    // One row does not make the table ready, so the routine runs into its limit, between 9.9 and
    // 10.1 s, and even that row's id stays unavailable.
    handler.StartRoutine(handler.Parse(R"([[1, "one"]])"));
    game->Wait(9.9);
    EXPECT_FALSE(handler.isLocalizationFailed);
    game->Wait(0.2);
    EXPECT_TRUE(handler.isLocalizationFailed);
    EXPECT_FALSE(handler.IsDataAvailable(1));
}

bool IsAudible() {
    std::array<std::int16_t, 4000> samples{};
    Service<Audio>().Mix(samples);
    return std::ranges::any_of(samples, [](int sample) { return sample != 0; });
}

TEST_F(ShellServices, EffectsThatAreOffPlayMutedAndKeepTheirSources) {
    Sounds().MusicOff();
    Sounds().SFXoff();
    int loop = Sounds().PlaySFX(Sound::SPIN, true);
    const int click = Sounds().PlaySFX(Sound::CLICK);
    EXPECT_NE(click, loop);
    EXPECT_FALSE(IsAudible());
    Sounds().SFXon();
    EXPECT_TRUE(IsAudible());

    game->Wait(2);
    EXPECT_EQ(Sounds().PlaySFX(Sound::CLICK), click);
    while (Sounds().PlaySFX(Sound::FIREWORKS, true) != SoundManager::kNoSource) continue;
    // The looping sounds have used up the free sources, so the click must get the one that StopSFX
    // gives back. Its number is copied first because StopSFX resets the variable.
    const int freed = loop;
    Sounds().StopSFX(loop);
    EXPECT_EQ(loop, SoundManager::kNoSource);
    EXPECT_EQ(Sounds().PlaySFX(Sound::CLICK), freed);
}

}  // namespace
}  // namespace Tarvelo
