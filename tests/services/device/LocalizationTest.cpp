/*
 * Checks which language and text the localization gives from three sources: the packed sheet, the
 * cache of an earlier download and the published sheet. A download goes into the cache, adds
 * missing keys at once and changes known texts from the next start on. LocalizationTest runs on a
 * small sheet of its own and on a route whose answer a test sets beforehand. TextSheetTest parses
 * rows without an app, and ShippedTextsTest looks at the texts that are really packed.
 */
#include <regex>

#include "DeviceTest.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Preferences.h"
#include "sandbox/phone/Phone.h"
#include "services/device/localization/LocalizationManager.h"

namespace VantorFramework::Localization {
namespace {

using enum SystemLanguage;
using Sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalizationTest : public DeviceTest {
protected:
    LocalizationTest() {
        // The bye row has no Russian text, which the test of the fallback needs.
        WriteResource("localization.csv", "key\tEnglish\tRussian\nhello\tHello\tПривет\nbye\tBye\t\n");
        // Answers with what published holds when the request comes, which is a 404 until a test
        // sets it.
        web.Services().AddRoute("/sheet", [this](std::string_view, const HttpRequest&) { return published; });
    }

    /// Boots with the module's log on, and the sheet published at an address of the test's own.
    void Start() {
        Config().enableDebugLog = true;
        // An address that a test has emptied stays empty, or the test without an address would
        // load a sheet after all.
        if (!Config().publishedGoogleSheetUrl.empty())
            Config().publishedGoogleSheetUrl = "https://sandbox.invalid/sheet";
        Boot();
        // Drops the lines of the start itself, so that a test sees just what its own steps log.
        log.Clear();
    }
    void StartAgain() {
        Restart();
        Start();
    }

    static LocalizationConfig& Config() { return *Resources::Load<LocalizationConfig>("Configs/LocalizationConfig"); }
    static ILocalizationManager& Local() { return *App().Local(); }
    static Sandbox::PhoneSettings& Phone() { return RunState<Sandbox::Phone>().settings; }
    static std::filesystem::path CacheFile() { return Application::FilesFolder() / "localization.csv"; }
    static std::string StoredChoice() { return Preferences::GetString("SelectedLanguage"); }
    std::vector<std::string> Warnings() const { return log.Lines(Log::Level::Warning); }

    HttpResponse published{.status = 404};
};

TEST_F(LocalizationTest, StartsInTheDevicesLanguageAndThenInTheChosenOne) {
    Phone().language = "Russian";
    Start();
    EXPECT_EQ(Local().GetText(" hello\n"), "Привет");
    EXPECT_EQ(StoredChoice(), R"({"language":30})");

    int changes = 0;
    Local().OnLanguageChanged.Add([&] { ++changes; });
    Local().SetLanguage(German);
    Local().SetLanguage(German);
    // Setting the same language twice gives two events: the manager does not compare it with the
    // current one.
    EXPECT_EQ(changes, 2);

    StartAgain();
    // The stored choice wins over the phone's Russian, even though the sheet has no German column.
    EXPECT_EQ(Local().CurrentLanguage(), German);
}

TEST_F(LocalizationTest, AnUnreadableChoiceIsEnglishAndStaysStored) {
    Preferences::SetString("SelectedLanguage", "{");
    Boot();
    EXPECT_EQ(Local().CurrentLanguage(), English);
    // The stored text is left alone and not replaced by the English in use.
    EXPECT_EQ(StoredChoice(), "{");
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(LocalizationTest, EnglishOnlyOverridesEveryChoice) {
    Config().allowEnglishOnly = true;
    Phone().language = "Russian";
    Start();
    EXPECT_EQ(StoredChoice(), "");
    Local().SetLanguage(Russian);
    EXPECT_EQ(Local().GetText("hello"), "Hello");
    // 10 is English, as 30 was Russian above: the language in force is stored, not the one asked
    // for.
    EXPECT_EQ(StoredChoice(), R"({"language":10})");
}

TEST_F(LocalizationTest, TheEditorIgnoresTheCacheAndTheDevicesLanguage) {
    WriteFileAtomically(CacheFile(), "key\tRussian\nhello\tcached");
    Phone().editor = true;
    Config().fallbackLanguage = Russian;
    Start();
    // The cache would have given "cached"; the packed Russian text comes by way of the fallback
    // language.
    EXPECT_EQ(Local().GetText("hello"), "Привет");
}

TEST_F(LocalizationTest, WithoutAnAddressNothingIsLoadedOrChosen) {
    Config().publishedGoogleSheetUrl = "";
    Start();
    Seconds(1);
    EXPECT_EQ(Local().GetText(" hello "), "hello");
    EXPECT_EQ(StoredChoice(), "");
    EXPECT_THAT(web.Traffic().Names(), IsEmpty());
}

TEST_F(LocalizationTest, AMissingTextFallsBackWithEachWarningOnce) {
    Start();
    Local().SetLanguage(Russian);
    EXPECT_EQ(Local().GetText("bye "), "Bye");
    EXPECT_EQ(Local().GetText("bye "), "Bye");
    Local().SetLanguage(German);
    EXPECT_EQ(Local().GetText(" none"), "none");
    // Three look-ups give five warnings, as the second one for bye adds none. A missing text is
    // reported under the trimmed key, a fallback under the key as it was passed in.
    EXPECT_THAT(Warnings(), ElementsAre("Localization key <b>bye</b> for <b>Russian</b> is not localized!",
                                        "Using fallback language for key <b>bye </b>!", "German is not localized!",
                                        "Using fallback language for key <b> none</b>!",
                                        "Localization key <b>none</b> for <b>English</b> is not localized!"));
}

TEST_F(LocalizationTest, ABrokenFormatComesBackUnfilled) {
    WriteResource("localization.csv", "\tEnglish\ngood\t{1} of {0}\nshort\t{2}\nopen\t{0");
    Start();
    EXPECT_EQ(Local().GetText("good", {5, "two"}), "two of 5");
    // One argument fills {0} alone, so {2} stays as written and an error is logged.
    EXPECT_EQ(Local().GetText("short", {5}), "{2}");
    EXPECT_EQ(Local().GetText("open", {5}), "{0");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Invalid format for localization key short!", "Invalid format for localization key open!"));
}

TEST_F(LocalizationTest, ADownloadAddsKeysAtOnceAndChangesTextsAtTheNextStart) {
    published = {.status = 200, .body = "key\tEnglish\r\nhello\tHi\r\nnew\tNew\r\n"};
    Start();
    EXPECT_EQ(Local().GetText("new"), "new");
    Seconds(1);
    EXPECT_EQ(Local().GetText("new"), "New");
    EXPECT_EQ(Local().GetText("hello"), "Hello");
    EXPECT_EQ(ReadFile(CacheFile()), published.body);

    StartAgain();
    EXPECT_EQ(Local().GetText("hello"), "Hi");
}

TEST_F(LocalizationTest, WhatIsNoSheetNeverReplacesTheCacheAndIsNotUsedAsOne) {
    const std::string sheet = "key\tEnglish\nhello\tCached";
    // They all come with status 200, so the content alone has to give them away. The second even
    // holds a tab and the name of a language, but not in its first row.
    for (const std::string junk : {"", "<html>\n<p>Sign in\tEnglish</p>", "\x89PNG\r\n\x1a\t\xff\xc3"}) {
        published = {.status = 200, .body = junk};
        WriteFileAtomically(CacheFile(), sheet);
        StartAgain();
        Seconds(1);
        EXPECT_EQ(ReadFile(CacheFile()), sheet);

        // Now the junk is in the cache itself, and "Hello" shows that the packed sheet is used in
        // its place.
        WriteFileAtomically(CacheFile(), junk);
        Reboot();
        EXPECT_EQ(Local().GetText("hello"), "Hello");
        log.TakeErrors();
    }
}

TEST_F(LocalizationTest, TheStartDoesNotWaitForASheetThatComesTooLate) {
    published = {.status = 200, .body = "key\tEnglish\nnew\tNew"};
    web.Traffic().Inject("/sheet", Fault::Delay(3));
    const double startedAt = clock->Seconds();
    Start();
    EXPECT_LT(clock->Seconds() - startedAt, 0.1);
    Seconds(5);
    EXPECT_EQ(web.Traffic().Count("/sheet"), 1);
    // The answer came within the five seconds but had been given up by then: it is neither cached,
    // nor asked for again, nor logged.
    EXPECT_EQ(ReadFile(CacheFile()), std::nullopt);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(TextSheetTest, ReadsColumnsByNameOrNumberAndKeepsTheFirstText) {
    // The first column holds the keys whatever its heading says, the no-break space is trimmed off
    // the second heading, and 30 names Russian. The English cell of the first row is empty, so
    // "one" from the second row is the first text there, while "два" comes too late. Keys are
    // trimmed, but a text keeps its leading space.
    const TextSheet sheet(
        {"English,\u00A0English ,german,30", " a ,, x, один,beyond", "a,one, two,два", "lonely", "a,2"},
        Extention::CSV);
    TextTables tables;
    std::vector<std::string> errors;
    sheet.AddTo(tables, [&](const std::string& error) { errors.push_back(error); });
    EXPECT_EQ(tables, (TextTables{{English, {{"a", "one"}}}, {Russian, {{"a", " один"}}}}));
    // One error for each row with a cell under german; the two short rows end before that column.
    EXPECT_THAT(errors, ElementsAre("Cannot parse language german", "Cannot parse language german"));
}

using ShippedTextsTest = DeviceTest;

TEST_F(ShippedTextsTest, TheSandboxPublishesThePackedSheetAndEachLanguageHasItsIcon) {
    Boot();
    Seconds(1);
    EXPECT_EQ(ReadFile(Application::FilesFolder() / "localization.csv"),
              Resources::Load<TextAsset>("localization")->text);
    EXPECT_THAT(App().Local()->GetAvailableLanguages(), ElementsAre(English, Russian));
    EXPECT_TRUE(App().Local()->GetLanguageIcon(English) && App().Local()->GetLanguageIcon(Russian));
    EXPECT_FALSE(App().Local()->GetLanguageIcon(German));
}

TEST_F(ShippedTextsTest, EveryKeyStandsOnceWithBothTextsAndTheSamePlaceholders) {
    // Takes the brace and the number but nothing after them, so {0} and {0:N1} count as the same,
    // and the set ignores order and repeats. The lambda keeps the regex, as the token iterator
    // points to it while it runs.
    const auto placeholders = [pattern = std::regex(R"(\{\d+)")](const std::string& text) {
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), pattern), {});
    };
    std::set<std::string> keys;
    for (const std::string& row : Split(Trim(Resources::Load<TextAsset>("localization")->text), "\n")) {
        const std::vector<std::string> cells = Split(row, "\t");
        ASSERT_THAT(cells, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Not(IsEmpty())))) << row;
        EXPECT_TRUE(keys.insert(cells[0]).second) << row;
        EXPECT_EQ(placeholders(cells[1]), placeholders(cells[2])) << row;
    }
}

}  // namespace
}  // namespace VantorFramework::Localization
