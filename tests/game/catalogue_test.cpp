// The level catalogue: reading records, the failures a broken catalogue gives, and the shipped
// catalogue itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Level.h"
#include "catalogue/LevelsContainer.h"
#include "catalogue/Utilidades.h"
#include "catalogue/XmlController.h"
#include "engine/platform/Resources.h"
#include "levels/LevelGroups.h"

namespace {

// The macro has to be supplied by the build as text; the test data folders and the shipped assets
// are found by appending to it.
const std::string kSourceDir = SNAILBRAIN_SOURCE_DIR;

// Wraps records in the document around them.
std::string Catalogue(std::string_view records) {
    // The records go in as raw markup, unescaped, so a test can pass unknown elements, comments or
    // CDATA just as a file would hold them.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelsContainer><Levels>" + std::string(records) +
           "</Levels></LevelsContainer>";
}

// `answers` is markup, a run of <Answer> elements, not plain text. The question and solution come
// from the number, so Record(4, ...) holds Q4 and S4. The code defaults to "1" even when there are
// no answers, which is how a test gets a record whose code matches no button.
std::string Record(int number, std::string_view answers, std::string_view correct = "1") {
    return "<Level levelNumber=\"" + std::to_string(number) + "\"><Question>Q" + std::to_string(number) +
           "</Question><Extra></Extra><Answers>" + std::string(answers) + "</Answers><Correct>" +
           std::string(correct) + "</Correct><Solution>S" + std::to_string(number) + "</Solution></Level>";
}

// The source name given here is the one the warning tests look for in stderr.
LevelsContainer Parse(std::string_view text) { return XmlController::ParseXml(text, "test.xml"); }

// The message of the CatalogueError that parsing `text` throws; fails the test if none is thrown.
std::string ParseFailure(std::string_view text, std::string_view sourceName) {
    // Only CatalogueError is caught; an exception of another type leaves the helper and fails the
    // calling test. When nothing is thrown, ADD_FAILURE records that without stopping, and the
    // empty text returned makes the caller's searches fail too.
    try {
        XmlController::ParseXml(text, sourceName);
    } catch (const CatalogueError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no CatalogueError for: " << text;
    return {};
}

// Code points, not bytes: the length limits are about what the player reads.
// Characters to read: a run of spaces or line breaks (a gap a picture stands in) counts as one.
std::size_t Length(std::string_view utf8) {
    std::size_t count = 0;
    bool inGap = false;
    for (const char c : utf8) {
        const bool gap = c == ' ' || c == '\n';
        // In UTF-8 the second and later bytes of a character have the top bits 10, so masking with
        // 0xC0 gives 0x80 and they are skipped. For "é", bytes C3 A9, C3 counts and A9 does not. A
        // space or line break counts only when the byte before it was not one, so "a", two spaces,
        // a line break and "é" make 3.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && !(gap && inGap)) ++count;
        inGap = gap;
    }
    return count;
}

// XmlController keeps its resource folder and record count in static state that outlives a test.
// Resetting on both sides lets each test start with no folder and a count of 0, whatever ran
// before it.
class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override { XmlController::Reset(); }
    // Many tests hand the controller the address of a local Resources object, which is gone once
    // the test body ends; the reset keeps that pointer from reaching the next test.
    void TearDown() override { XmlController::Reset(); }
};

// ------------------------------------------------------------------------------------------------
// Level numbers

struct NumberCase {
    // A std::string rather than a C string, because one case holds a NUL byte that would otherwise
    // end the text early.
    std::string text;
    // Empty means the text must be refused.
    std::optional<int> expected;
};

TEST(ParseLevelNumber, AcceptsDecimalIntegersAndRejectsEverythingElse) {
    // One sign, leading zeros and white space around the number are accepted; white space inside
    // it, as in "- 1", is not. A value out of int's range is refused rather than clamped:
    // 2147483647 is read, 2147483648 gives nothing. The last case has a length of two, so the
    // parser has to look at the whole text and not stop at the NUL.
    const std::vector<NumberCase> cases = {
        {"1", 1},
        {"95", 95},
        {"007", 7},
        {"+5", 5},
        {"-1", -1},
        {"-0", 0},
        {"  42  ", 42},
        {"\t\r\n55\v\f", 55},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"- 1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"5.5", std::nullopt},
        {"1e3", std::nullopt},
        {"\xEF\xBC\x95", std::nullopt},  // a full-width digit five
        {std::string("1\0", 2), std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseLevelNumber(text), expected) << "text: \"" << text << "\"";
    }
}

// The prefix is added whatever the name is, so an empty name gives the bare prefix.
TEST(Utilidades, KeysCarryThePrefix) {
    EXPECT_EQ(Utilidades::Key("checkpoint"), "vok_checkpoint");
    EXPECT_EQ(Utilidades::Key("64"), "vok_64");
    EXPECT_EQ(Utilidades::Key(""), "vok_");
}

// ------------------------------------------------------------------------------------------------
// Reading records

TEST_F(CatalogueTest, ReadsEveryFieldOfARecord) {
    // The solution is written with entities, which must come back as the characters they stand
    // for.
    const auto container =
        Parse(Catalogue("<Level levelNumber=\"7\"><Question>Why?</Question><Extra>note</Extra>"
                        "<Answers><Answer>a</Answer><Answer>b</Answer></Answers><Correct>-1</Correct>"
                        "<Solution>Because &amp; so &lt;on&gt;.</Solution></Level>"));
    // ASSERT, not EXPECT: with no record the test must stop here, before the indexing below reads
    // past the end.
    ASSERT_EQ(container.Levels.size(), 1u);
    const Level& level = container.Levels[0];
    EXPECT_EQ(level.levelNumber, "7");
    EXPECT_EQ(level.question, "Why?");
    EXPECT_EQ(level.extra, "note");
    EXPECT_EQ(level.Answers, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(level.correctAnswer, "-1");
    EXPECT_EQ(level.solution, "Because & so <on>.");
}

TEST_F(CatalogueTest, AnswerCountFollowsTheDocument) {
    // Three shapes of record: three answers, an empty <Answers> and none at all. The list has as
    // many entries as the document, with no blank entries to fill it up to four.
    const auto container =
        Parse(Catalogue(Record(1, "<Answer>x</Answer><Answer>y</Answer><Answer>z</Answer>") + Record(2, "") +
                        "<Level levelNumber=\"3\"><Question>Q</Question></Level>"));
    ASSERT_EQ(container.Levels.size(), 3u);
    EXPECT_EQ(container.Levels[0].Answers, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(container.Levels[1].Answers.empty());  // empty <Answers/>
    EXPECT_TRUE(container.Levels[2].Answers.empty());  // no <Answers> at all
}

TEST_F(CatalogueTest, KeepsWhiteSpaceAndLineBreaks) {
    // The answers that are only a space or only a line break are the delicate ones: pugixml, for
    // one, drops text made solely of white space unless it is told to keep it. Losing them would
    // leave blank answers or a shorter list.
    const auto container = Parse(
        Catalogue("<Level levelNumber=\"1\"><Question>  two spaces first\nthen a second line </Question>"
                  "<Answers><Answer>  lead</Answer><Answer>trail  </Answer><Answer> "
                  "</Answer><Answer>\n</Answer></Answers>"
                  "<Correct>1</Correct><Solution>a\r\nb</Solution></Level>"));
    const Level& level = container.Levels.at(0);
    EXPECT_EQ(level.question, "  two spaces first\nthen a second line ");
    EXPECT_EQ(level.Answers, (std::vector<std::string>{"  lead", "trail  ", " ", "\n"}));
    EXPECT_EQ(level.solution, "a\nb");  // XML itself turns a CR LF line end into LF
}

TEST_F(CatalogueTest, TextFromCommentSplitAndCdataPartsIsJoined) {
    // The comment and the CDATA section split the question into three pieces: "one", " two " and
    // "<three>". A reader that took just the first text node would return "one".
    const auto container = Parse(Catalogue(
        "<Level levelNumber=\"1\"><Question>one<!-- note --> two <![CDATA[<three>]]></Question></Level>"));
    EXPECT_EQ(container.Levels.at(0).question, "one two <three>");
}

TEST_F(CatalogueTest, ChildOrderAndUnknownElementsDoNotMatter) {
    const std::string standard = Record(4, "<Answer>a</Answer><Answer>b</Answer>", "2");
    // The same record as `standard`, with its children in another order and with strangers added
    // at each level: an attribute, a child of the record, a child of <Answers> and a sibling of
    // the record.
    const std::string shuffled =
        "<Level hint=\"ignored\" levelNumber=\"4\"><Solution>S4</Solution><Colour>red</Colour>"
        "<Correct>2</Correct><Answers "
        "kind=\"x\"><Note>skip</Note><Answer>a</Answer><Answer>b</Answer></Answers>"
        "<Extra></Extra><Question>Q4</Question></Level><Unknown/>";
    const Level a = Parse(Catalogue(standard)).Levels.at(0);
    const auto shuffledContainer = Parse(Catalogue(shuffled));
    // The <Unknown/> beside the record must not be counted as a second level.
    ASSERT_EQ(shuffledContainer.Levels.size(), 1u);
    const Level& b = shuffledContainer.Levels[0];
    EXPECT_EQ(a.levelNumber, b.levelNumber);
    EXPECT_EQ(a.question, b.question);
    EXPECT_EQ(a.extra, b.extra);
    EXPECT_EQ(a.Answers, b.Answers);
    EXPECT_EQ(a.correctAnswer, b.correctAnswer);
    EXPECT_EQ(a.solution, b.solution);
}

TEST_F(CatalogueTest, MissingChildrenReadAsEmptyText) {
    // The record lacks even its number attribute. Parsing still returns it, and the gaps become
    // empty strings rather than an error.
    const Level level = Parse(Catalogue("<Level><Question>only this</Question></Level>")).Levels.at(0);
    EXPECT_EQ(level.levelNumber, "");
    EXPECT_EQ(level.extra, "");
    EXPECT_EQ(level.correctAnswer, "");
    EXPECT_EQ(level.solution, "");
}

TEST_F(CatalogueTest, RecordsKeepDocumentOrder) {
    // The numbers are out of order on purpose, so sorting by levelNumber would show up as 1, 2, 3.
    const auto container = Parse(Catalogue(Record(3, "") + Record(1, "") + Record(2, "")));
    ASSERT_EQ(container.Levels.size(), 3u);
    EXPECT_EQ(container.Levels[0].levelNumber, "3");
    EXPECT_EQ(container.Levels[1].levelNumber, "1");
    EXPECT_EQ(container.Levels[2].levelNumber, "2");
}

TEST_F(CatalogueTest, MoreThanFourAnswersKeepsTheFirstFourAndWarnsOnce) {
    const std::string six =
        "<Answer>1</Answer><Answer>2</Answer><Answer>3</Answer><Answer>4</Answer>"
        "<Answer>5</Answer><Answer>6</Answer>";
    // The warning is written to stderr while parsing, so the capture has to start before Parse and
    // end after it.
    testing::internal::CaptureStderr();
    // Record 13 is within the limit and its default code "1" matches its one answer, so it adds no
    // warning of its own and the line count below is due to record 12 alone.
    const auto container = Parse(Catalogue(Record(12, six) + Record(13, "<Answer>ok</Answer>")));
    const std::string warnings = testing::internal::GetCapturedStderr();

    EXPECT_EQ(container.Levels.at(0).Answers, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(container.Levels.at(1).Answers.size(), 1u);
    EXPECT_NE(warnings.find("\"12\""), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("6 answers"), std::string::npos) << warnings;
    // Each warning takes one line, so a single line break means a single warning for the two
    // surplus answers, not one for each.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
}

// ------------------------------------------------------------------------------------------------
// Broken catalogues

struct BrokenCase {
    // Used only to label a failure.
    const char* what;
    std::string text;
    std::vector<std::string> messageParts;  // besides the file name
};

TEST_F(CatalogueTest, BrokenDocumentsGiveAnErrorNamingTheFileAndTheFault) {
    const std::vector<BrokenCase> cases = {
        {"unclosed element",
         "<LevelsContainer>\n<Levels>\n<Level>\n</Levels>",
         {"not well-formed", "line 4"}},
        {"stray text", "not xml at all", {"not well-formed", "line 1"}},
        {"empty text", "", {"not well-formed"}},
        {"wrong root", "<Catalogue><Levels/></Catalogue>", {"<Catalogue>", "<LevelsContainer>"}},
        {"root in another case", "<levelscontainer><Levels/></levelscontainer>", {"<levelscontainer>"}},
        {"no Levels element", "<LevelsContainer><Level levelNumber=\"1\"/></LevelsContainer>", {"<Levels>"}},
    };
    for (const auto& broken : cases) {
        // The name is passed with its folder and has to come back whole in the message, whichever
        // fault was found.
        const std::string message = ParseFailure(broken.text, "data/Levels.xml");
        EXPECT_NE(message.find("data/Levels.xml"), std::string::npos) << broken.what << ": " << message;
        for (const auto& part : broken.messageParts) {
            EXPECT_NE(message.find(part), std::string::npos) << broken.what << ": " << message;
        }
    }
}

TEST_F(CatalogueTest, AnEmptyLevelsElementIsAnEmptyCatalogue) {
    // Parsing accepts a document with no records; it is LoadLevels that refuses a file without
    // levels, as a later test checks.
    EXPECT_TRUE(Parse("<LevelsContainer><Levels/></LevelsContainer>").Levels.empty());
}

TEST_F(CatalogueTest, MissingResourceNamesTheResourceAndTheFolder) {
    // This folder does hold a "Levels" resource, which other tests load, so the name asked for is
    // the only thing wrong.
    const engine::Resources resources(kSourceDir + "/tests/data/plain3");
    XmlController::UseResources(&resources);
    try {
        XmlController::ReadXml("NoSuchCatalogue");
        // FAIL records the failure and returns from the test; it does not throw a CatalogueError,
        // so the handler below cannot hide it.
        FAIL() << "no CatalogueError";
    } catch (const CatalogueError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("NoSuchCatalogue"), std::string::npos) << message;
        EXPECT_NE(message.find("plain3"), std::string::npos) << message;
    }
}

TEST_F(CatalogueTest, ReadingWithoutAResourceFolderIsAnError) {
    // SetUp has just reset the controller and nothing here calls UseResources, so there is no
    // folder to read from.
    EXPECT_THROW(XmlController::ReadXml("Levels"), CatalogueError);
}

// ------------------------------------------------------------------------------------------------
// Records that cannot be played

struct UnplayableCase {
    const char* what;
    // Raw markup for the records, wrapped by Catalogue() in the loop.
    std::string records;
    std::vector<std::string> warningParts;  // empty: no warning at all
};

TEST_F(CatalogueTest, RecordsThatCannotBePlayedAreNamedInAWarning) {
    const std::string two = "<Answer>a</Answer><Answer>b</Answer>";
    // The % marks where `numbered` puts the level number; it must stay the only one in this text.
    const std::string recordWithNumber =
        "<Level levelNumber=\"%\"><Answers>" + two + "</Answers><Correct>1</Correct></Level>";
    // Works on a fresh copy for each case, so the template keeps its %. For example,
    // numbered("-3") gives a record with levelNumber="-3" that is otherwise playable, so the
    // number alone is what the warning can be about.
    auto numbered = [&](std::string_view number) {
        std::string record = recordWithNumber;
        return record.replace(record.find('%'), 1, number);
    };
    // The codes -1 and 0 are playable although no answer button stands for them; from 1 up, a code
    // needs an answer at that position, so "3" with two answers is warned about. The code's
    // spelling matters too: "01" is warned about, although ParseLevelNumber reads leading zeros. A
    // repeated number is reported against the later record and names the earlier one.
    const std::vector<UnplayableCase> cases = {
        {"playable records", Record(1, two, "2") + Record(2, two, "-1") + Record(3, two, "0"), {}},
        {"no answers",
         Record(1, two) + Record(2, ""),
         {"level \"2\" (record 2) has no answers", "can never be won"}},
        {"a code beyond the answers", Record(5, two, "3"), {"level \"5\"", "\"3\"", "from 1 to 2"}},
        {"a code that is not a number", Record(5, two, "two"), {"level \"5\"", "\"two\"", "never be won"}},
        {"a code written another way", Record(5, two, "01"), {"level \"5\"", "\"01\""}},
        {"no code", Record(5, two, ""), {"level \"5\"", "no winning code"}},
        {"a missing number",
         Record(1, two) + "<Level><Answers>" + two + "</Answers><Correct>1</Correct></Level>",
         {"record 2 has no levelNumber"}},
        {"a number that is not a number",
         numbered("seven"),
         {"level \"seven\" (record 1)", "not a whole number"}},
        {"a negative number", numbered("-3"), {"level \"-3\"", "outside 1 to"}},
        {"a zero number", numbered("0"), {"level \"0\"", "outside 1 to"}},
        {"a huge number", numbered("2000000000"), {"level \"2000000000\"", "outside 1 to"}},
        {"a repeated number",
         Record(1, two) + Record(2, two) + Record(1, two),
         {"level \"1\" (record 3) repeats the number of record 1"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // A capture for each case keeps its warnings apart from those of the case before.
        testing::internal::CaptureStderr();
        const auto container = Parse(Catalogue(test.records));
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(container.Levels.empty()) << "warned about, never dropped";
        if (test.warningParts.empty()) {
            // Looking for parts proves nothing when the list is empty, so a playable catalogue is
            // checked for complete silence instead.
            EXPECT_EQ(warnings, "");
        }
        for (const auto& part : test.warningParts) {
            EXPECT_NE(warnings.find(part), std::string::npos) << part << " in: " << warnings;
            EXPECT_NE(warnings.find("test.xml"), std::string::npos) << warnings;
        }
    }
}

TEST_F(CatalogueTest, ATextLongerThanAnyScreenIsCutAtACharacterAndNamed) {
    // A million two-byte characters: the cut must not split one.
    std::string longText;
    // Two bytes a million times over gives the 2000000 bytes that the warnings must report: the
    // length before the cut, in bytes, not characters.
    for (int i = 0; i < 1'000'000; ++i) longText += "\xC3\xA9";
    testing::internal::CaptureStderr();
    const auto container = Parse(Catalogue(
        Record(1, "<Answer>" + longText + "</Answer>") + "<Level levelNumber=\"2\"><Question>" + longText +
        "</Question><Answers><Answer>a</Answer></Answers><Correct>1</Correct>"
        "<Solution>short</Solution></Level>"));
    const std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_EQ(container.Levels.size(), 2u);
    // One answer and one question, to show that the limit covers both kinds of text. The exact
    // limit is left open between 1001 and 4096 bytes. As each character takes two bytes, an odd
    // size such as 4095 would mean the last one was split, and the comparison with the start of
    // the original shows that only the end was removed.
    for (const std::string* text : {&container.Levels[0].Answers.at(0), &container.Levels[1].question}) {
        EXPECT_GT(text->size(), 1000u);
        EXPECT_LE(text->size(), 4096u);
        EXPECT_EQ(text->size() % 2, 0u) << "cut inside a character";
        EXPECT_EQ(*text, longText.substr(0, text->size()));
    }
    // The cut applies to the long text alone; the other texts of the same record are left as they
    // were.
    EXPECT_EQ(container.Levels[1].solution, "short");
    EXPECT_NE(warnings.find("level \"1\" (record 1): the answer 1 is 2000000 bytes long"), std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("level \"2\" (record 2): the question is 2000000 bytes long"), std::string::npos)
        << warnings;
}

TEST_F(CatalogueTest, AFileWithNoLevelsOrAFolderInItsPlaceIsRefused) {
    struct FolderCase {
        const char* folder;
        const char* messagePart;
    };
    for (const auto& [folder, part] :
         {FolderCase{"broken-empty", "has no levels"}, FolderCase{"broken-folder", "is a folder"}}) {
        SCOPED_TRACE(folder);
        const engine::Resources resources(kSourceDir + "/tests/data/" + folder);
        // The controller holds a pointer, and the Resources object of the previous round no longer
        // exists, so the folder must be set again before each load.
        XmlController::UseResources(&resources);
        try {
            XmlController::LoadLevels();
            ADD_FAILURE() << "no CatalogueError";
        } catch (const CatalogueError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(part), std::string::npos) << message;
            EXPECT_NE(message.find(std::string(folder) + "/Levels.xml"), std::string::npos) << message;
        }
        // Nothing has been loaded since SetUp, so the count must still be 0 after either refusal.
        EXPECT_EQ(XmlController::LevelsNumber(), 0);
    }
}

// ------------------------------------------------------------------------------------------------
// Loading and the record count

TEST_F(CatalogueTest, LevelsNumberIsZeroBeforeLoadingAndCountsAfter) {
    EXPECT_EQ(XmlController::LevelsNumber(), 0);
    const engine::Resources resources(kSourceDir + "/tests/data/plain3");
    XmlController::UseResources(&resources);

    const LevelsContainer& loaded = XmlController::LoadLevels();
    EXPECT_EQ(XmlController::LevelsNumber(), 3);
    ASSERT_EQ(loaded.Levels.size(), 3u);
    // The sequence of codes identifies this folder's records and their order, which the count of 3
    // alone would not.
    std::vector<std::string> correct;
    for (const auto& level : loaded.Levels) correct.push_back(level.correctAnswer);
    EXPECT_EQ(correct, (std::vector<std::string>{"2", "1", "4"}));

    // A second load reads the resource again and replaces the count.
    const engine::Resources bigger(kSourceDir + "/tests/data/plain31");
    XmlController::UseResources(&bigger);
    EXPECT_EQ(XmlController::LoadLevels().Levels.size(), 31u);
    EXPECT_EQ(XmlController::LevelsNumber(), 31);
}

TEST_F(CatalogueTest, AFailedLoadStoresNothing) {
    const engine::Resources plain(kSourceDir + "/tests/data/plain3");
    XmlController::UseResources(&plain);
    // Held across the failing load so that the last check can read the earlier catalogue again. A
    // load that cleared the stored levels before knowing that the new ones could be read would
    // show there.
    const LevelsContainer& first = XmlController::LoadLevels();

    const engine::Resources empty(kSourceDir + "/tests/data");  // holds no "Levels" resource
    XmlController::UseResources(&empty);
    EXPECT_THROW(XmlController::LoadLevels(), CatalogueError);
    EXPECT_EQ(XmlController::LevelsNumber(), 3);
    EXPECT_EQ(first.Levels.size(), 3u);  // the earlier catalogue is still there, untouched
}

TEST_F(CatalogueTest, Plain31HasPrintedAnswersCyclingOneToFour) {
    const engine::Resources resources(kSourceDir + "/tests/data/plain31");
    XmlController::UseResources(&resources);
    const auto& levels = XmlController::LoadLevels().Levels;
    ASSERT_EQ(levels.size(), 31u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].levelNumber, std::to_string(i + 1));
        // The code goes round with the position: index 0 gives 1, index 3 gives 4, index 4 gives 1
        // again and the last, index 30, gives 3. With four answers in each record, every code has
        // its button.
        EXPECT_EQ(levels[i].correctAnswer, std::to_string(i % 4 + 1));
        EXPECT_EQ(levels[i].Answers.size(), 4u);
    }
}

// ------------------------------------------------------------------------------------------------
// The shipped catalogue

// Levels that stage nothing: only a printed answer can be given.
const std::set<int> kUnstagedLevels = {4, 8, 14, 16, 27, 30, 31, 44, 50, 61, 63, 76, 93, 94};

class ShippedCatalogueTest : public CatalogueTest {
  protected:
    void SetUp() override {
        // The base call has to come first: it resets the controller, which would forget the folder
        // set on the next line.
        CatalogueTest::SetUp();
        XmlController::UseResources(&resources);
    }
    // A member rather than a local, so the pointer given to the controller stays valid through the
    // test body and TearDown.
    engine::Resources resources{kSourceDir + "/assets"};
};

TEST_F(ShippedCatalogueTest, HasNinetyFiveRecordsNumberedInOrder) {
    const auto& levels = XmlController::LoadLevels().Levels;
    ASSERT_EQ(levels.size(), 95u);
    EXPECT_EQ(XmlController::LevelsNumber(), 95);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Number and position agree: record i holds number i + 1. The winning-code test below
        // relies on this when it looks levels up by position.
        EXPECT_EQ(levels[i].levelNumber, std::to_string(i + 1));
        EXPECT_EQ(ParseLevelNumber(levels[i].levelNumber), static_cast<int>(i + 1));
    }
}

TEST_F(ShippedCatalogueTest, EveryRecordCarriesAllFiveChildrenAndTheNumber) {
    // Reads the document directly instead of through XmlController, which turns a missing child
    // into empty text and so could not tell it from an empty one.
    const auto text = resources.LoadText("Levels");
    ASSERT_TRUE(text);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(text->data(), text->size()));
    int records = 0;
    // In pugixml, asking a missing node for a child gives another empty node, so a wrong document
    // makes this loop run zero times rather than fail; the count after it catches that.
    for (const auto level : document.child("LevelsContainer").child("Levels").children("Level")) {
        ++records;
        const std::string number = level.attribute("levelNumber").value();
        EXPECT_FALSE(number.empty()) << "record " << records;
        // The elements have to be there, but may be empty.
        for (const char* child : {"Question", "Extra", "Answers", "Correct", "Solution"}) {
            EXPECT_TRUE(level.child(child)) << "level " << number << " lacks <" << child << ">";
        }
    }
    EXPECT_EQ(records, 95);
}

TEST_F(ShippedCatalogueTest, WinningCodesCanBeGiven) {
    // Compared as text, so a code such as "01" or " 1" is not accepted even though it would parse
    // to 1.
    const std::set<std::string> codes = {"-1", "0", "1", "2", "3", "4"};
    for (const auto& level : XmlController::LoadLevels().Levels) {
        const std::string& code = level.correctAnswer;
        SCOPED_TRACE("level " + level.levelNumber);
        EXPECT_TRUE(codes.count(code)) << "code \"" << code << "\"";
        const auto printed = ParseLevelNumber(code);
        // Codes -1 and 0 are not given by an answer button, so only codes from 1 up are measured
        // against the answers: code 3 needs at least three of them.
        if (printed && *printed >= 1) {
            EXPECT_LE(*printed, static_cast<int>(level.Answers.size()))
                << "no answer button shows code " << code;
        }
        EXPECT_FALSE(level.question.empty());
        EXPECT_FALSE(level.solution.empty());
        EXPECT_FALSE(level.Answers.empty());
    }
}

TEST_F(ShippedCatalogueTest, TricksAndGroupsUseTheirCodes) {
    const auto& levels = XmlController::LoadLevels().Levels;
    ASSERT_EQ(levels.size(), 95u);
    // Level numbers start at 1 and the list at 0, so level 95 is at index 94. A number outside the
    // catalogue, 0 included, makes at() throw instead of reading a wrong record.
    auto code = [&](int number) { return levels.at(static_cast<std::size_t>(number - 1)).correctAnswer; };

    EXPECT_EQ(code(18), "-1");  // the hidden target on the progress-bar snail
    EXPECT_EQ(code(64), "0");   // sending the game to the background
    EXPECT_EQ(code(85), "-1");  // the back key
    // A level with a group of its own is won by its level controller, which reports -1.
    for (const auto& group : level_groups::kGroups)
        EXPECT_EQ(code(group.levelNumber), "-1") << "level " << group.levelNumber;
    for (int number : kUnstagedLevels) {
        // With nothing staged, no controller can report a win, so the code must be that of a
        // printed answer. The parsed value is tested before it is read, since a code that is not a
        // number gives none.
        const auto printed = ParseLevelNumber(code(number));
        EXPECT_TRUE(printed && *printed >= 1 && *printed <= 4) << "level " << number << ": " << code(number);
    }
}

TEST_F(ShippedCatalogueTest, TextsFitTheirBoxes) {
    for (const auto& level : XmlController::LoadLevels().Levels) {
        SCOPED_TRACE("level " + level.levelNumber);
        // The limits count what Length counts: an accented letter is one, and a whole run of
        // spaces or line breaks left for a picture is one, so such gaps hardly use up the
        // allowance.
        EXPECT_LE(Length(level.question), 110u) << level.question;
        EXPECT_LE(Length(level.solution), 200u) << level.solution;
        EXPECT_LE(level.Answers.size(), 4u);
        for (const auto& answer : level.Answers) EXPECT_LE(Length(answer), 22u) << answer;
    }
}

}  // namespace
