/*
 * Checks how arguments and the launch environment become options, and which error or warning comes
 * out when they do not fit. Most tests share a fixture that builds a temporary folder tree and
 * points a LaunchEnvironment at it, so the results do not hang on the variables of the machine; a
 * test then changes single fields and parses again. Good and bad command lines stand in tables,
 * with a new parser for each row. The last test walks the generated flag list and does without the
 * fixture.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gillcrest_config/BuildConfig.h"
#include "gillcrest_generated/CommandLineFlags.h"

namespace {

// A throw-away install: <root>/bin/Resources next to the program, <root>/work as the working
// folder (with a Resources of its own) and <root>/other, a second Resources-like folder.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the folder's final name over the X's, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/gillcrest-cmdline-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        // mkdir() makes no parents, so each parent stands before its child in this list.
        for (const char* folder : {"/bin", "/bin/Resources", "/work", "/work/Resources", "/other"})
            ASSERT_EQ(::mkdir((root + folder).c_str(), 0755), 0);
        environment.executableFolder = root + "/bin";
        environment.workingFolder = root + "/work";
        // The xdg and home folders are named but not created: the tests expect parsing to succeed
        // with a data folder that does not exist yet.
        environment.xdgDataHome = root + "/xdg";
        environment.home = root + "/home";
    }
    void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }

    std::string root;
    LaunchEnvironment environment;
};

// One row of the table. The check is handed the root because the temporary folder's name is not
// known until the test runs.
struct GoodCase {
    std::vector<std::string> arguments;
    std::function<void(const LaunchOptions&, const std::string& root)> check;
};

TEST_F(CommandLineTest, GoodCommandLinesGiveTheirOptions) {
    // The rows use both spellings, "--flag value" and "--flag=value". A repeated flag takes its
    // last value, so 7 followed by 9 gives 9 frames.
    const std::vector<GoodCase> cases = {
        {{}, [](const LaunchOptions& o, const std::string& root) {
             EXPECT_FALSE(o.run.headless);
             // -1 is what the option holds when no --frames is given; the parser refuses 0 and
             // negative numbers from the command line.
             EXPECT_EQ(o.run.frames, -1);
             // No size asked for: the window opens at the game's design size.
             EXPECT_FALSE(o.run.windowSizeGiven);
             EXPECT_EQ(o.run.windowWidth, 0);
             EXPECT_FALSE(o.run.fullscreen);
             EXPECT_EQ(o.run.screenshotPath, "");
             // The working folder has a Resources too, so this also shows that the one beside the
             // program comes first.
             EXPECT_EQ(o.resourcesFolder, root + "/bin/Resources");
             EXPECT_EQ(o.dataFolder, root + "/xdg/gillcrest");
             // Without --cloud-dir the cloud folder lies inside the data folder and moves with it,
             // as the --data-dir row below shows.
             EXPECT_EQ(o.cloudFolder, root + "/xdg/gillcrest/cloud");
         }},
        {{"--headless", "--frames", "120"}, [](const LaunchOptions& o, const std::string&) {
             EXPECT_TRUE(o.run.headless);
             EXPECT_EQ(o.run.frames, 120);
         }},
        {{"--frames=7", "--frames", "9"}, [](const LaunchOptions& o, const std::string&) { EXPECT_EQ(o.run.frames, 9); }},
        {{"--screenshot", "shot.png", "--frames", "30"}, [](const LaunchOptions& o, const std::string&) {
             EXPECT_EQ(o.run.screenshotPath, "shot.png");
             EXPECT_EQ(o.run.frames, 30);
             // A screenshot leaves the run windowed; asking for both it and --headless is an
             // error, tested further down.
             EXPECT_FALSE(o.run.headless);
         }},
        {{"--size", "1920x1080", "--fullscreen"}, [](const LaunchOptions& o, const std::string&) {
             EXPECT_EQ(o.run.windowWidth, 1920);
             EXPECT_EQ(o.run.windowHeight, 1080);
             EXPECT_TRUE(o.run.fullscreen);
             EXPECT_FALSE(o.showcase);
         }},
        {{"--showcase"}, [](const LaunchOptions& o, const std::string&) { EXPECT_TRUE(o.showcase); }},
        {{"--size=320X180"}, [](const LaunchOptions& o, const std::string&) {
             // The capital X in "320X180" is accepted like the small one.
             EXPECT_EQ(o.run.windowWidth, 320);
             EXPECT_EQ(o.run.windowHeight, 180);
         }},
        {{"--data-dir", "/saves/here"}, [](const LaunchOptions& o, const std::string&) {
             EXPECT_EQ(o.dataFolder, "/saves/here");
             EXPECT_EQ(o.cloudFolder, "/saves/here/cloud");
         }},
        {{"--cloud-dir", "/synced"}, [](const LaunchOptions& o, const std::string& root) {
             // Moving the cloud folder leaves the data folder where it was.
             EXPECT_EQ(o.dataFolder, root + "/xdg/gillcrest");
             EXPECT_EQ(o.cloudFolder, "/synced");
         }},
        {{"--resources", "OTHER"}, [](const LaunchOptions& o, const std::string& root) {
             EXPECT_EQ(o.resourcesFolder, root + "/other");
         }},
        // Help and version need no folders at all.
        {{"--help", "--resources", "/nowhere"}, [](const LaunchOptions& o, const std::string&) { EXPECT_TRUE(o.showHelp); }},
        {{"-h"}, [](const LaunchOptions& o, const std::string&) { EXPECT_TRUE(o.showHelp); }},
        {{"--version"}, [](const LaunchOptions& o, const std::string&) { EXPECT_TRUE(o.showVersion); }},
    };
    for (const GoodCase& c : cases) {
        // Works on a copy because the table is const. "OTHER" stands in the table for a path under
        // the root and is replaced here before parsing.
        std::vector<std::string> arguments = c.arguments;
        for (std::string& argument : arguments)
            if (argument == "OTHER") argument = root + "/other";
        SCOPED_TRACE(::testing::PrintToString(arguments));
        CommandLine commandLine;
        // A failed ASSERT leaves the whole test, so the rows after it are not run; the trace above
        // tells which row it was.
        ASSERT_TRUE(commandLine.parse(arguments, environment)) << commandLine.error();
        c.check(commandLine.options(), root);
    }
}

TEST_F(CommandLineTest, AWindowLargerThanTheLargestShrinksToItWithAMessage) {
    struct SizeCase {
        const char* asked;
        int width;
        int height;
        bool warned;
    };
    // The shrinking keeps the window's shape where it can: a square of 16384 ends as 2160x2160,
    // not 3840x2160. At its own shape 16384x180 would be about 42 high, but the height is expected
    // to stay at 180. A window of exactly 3840x2160 gives no warning.
    for (const SizeCase& c : {SizeCase{"16384x16384", 2160, 2160, true}, SizeCase{"7680x4320", 3840, 2160, true},
                              SizeCase{"16384x180", 3840, 180, true}, SizeCase{"3840x2160", 3840, 2160, false}}) {
        CommandLine commandLine;
        ASSERT_TRUE(commandLine.parse({"--size", c.asked}, environment)) << commandLine.error();
        EXPECT_EQ(commandLine.options().run.windowWidth, c.width) << c.asked;
        EXPECT_EQ(commandLine.options().run.windowHeight, c.height) << c.asked;
        EXPECT_EQ(commandLine.warning().find("larger than the largest window") != std::string::npos, c.warned)
            << commandLine.warning();
    }
}

TEST_F(CommandLineTest, BadCommandLinesSayWhatIsWrong) {
    // Each row pairs the arguments with a part of the expected message. "-3" is taken as the value
    // of --frames and refused as a number, while "--headless" after --data-dir is not taken as a
    // folder, so that value counts as missing. 99999999999 does not fit a 32-bit int. 100x100 has
    // the right form and is still refused, though 320x180 passes above.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"play"}, "unknown option \"play\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames=-3"}, "--frames needs a whole number"},
        {{"--frames", "12abc"}, "--frames needs a whole number"},
        {{"--frames", "99999999999"}, "--frames needs a whole number"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "100x100"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "1366x768x2"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "x768"}, "--size needs WIDTHxHEIGHT"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--screenshot="}, "--screenshot needs a value"},
        {{"--screenshot", "a.png", "--headless"}, "cannot be combined with --headless"},
        {{"--resources", "/no/such/folder"}, "\"/no/such/folder\" (--resources) does not exist"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        CommandLine commandLine;
        EXPECT_FALSE(commandLine.parse(arguments, environment));
        EXPECT_NE(commandLine.error().find(message), std::string::npos) << commandLine.error();
    }
}

TEST_F(CommandLineTest, ResourcesComeFromTheVariableThenBesideTheProgramThenTheWorkingFolder) {
    // The same parser is used for all four calls, so each parse() must start afresh and not carry
    // over the folder or error of the one before.
    CommandLine commandLine;
    environment.resourcesVariable = root + "/other";
    ASSERT_TRUE(commandLine.parse({}, environment));
    EXPECT_EQ(commandLine.options().resourcesFolder, root + "/other");

    // A variable that names a missing folder is an error, not a reason to look elsewhere.
    environment.resourcesVariable = root + "/missing";
    EXPECT_FALSE(commandLine.parse({}, environment));
    EXPECT_NE(commandLine.error().find("(GILLCREST_RESOURCES) does not exist"), std::string::npos);

    environment.resourcesVariable.clear();
    // This folder has no Resources inside, so the search goes on to the working folder.
    environment.executableFolder = root + "/other";
    ASSERT_TRUE(commandLine.parse({}, environment));
    EXPECT_EQ(commandLine.options().resourcesFolder, root + "/work/Resources");

    // Now neither place has a Resources folder, and the message must name the flag that helps.
    environment.workingFolder = root + "/other";
    EXPECT_FALSE(commandLine.parse({}, environment));
    EXPECT_NE(commandLine.error().find("--resources DIR"), std::string::npos);
}

TEST_F(CommandLineTest, InstalledGameFindsItsResourcesFromItsProgramsFolderBeforeTheWorkingFolder) {
    // A prefix laid out as cmake --install lays it; the working folder has Resources too.
    const std::string prefix = root + "/prefix";
    // The path from the program to its resources comes from the build's configuration. The result
    // is compared as text, so the parser has to join the two parts just as they are joined here.
    const std::string installed = prefix + "/games/" + gillcrest_config::kResourcesFromProgram;
    // mkdir -p also makes the missing parents, whatever depth the configured path has.
    ASSERT_EQ(std::system(("mkdir -p '" + prefix + "/games' '" + installed + "'").c_str()), 0);
    environment.executableFolder = prefix + "/games";
    CommandLine commandLine;
    ASSERT_TRUE(commandLine.parse({}, environment)) << commandLine.error();
    EXPECT_EQ(commandLine.options().resourcesFolder, installed);

    // The flag wins even though the installed folder exists.
    ASSERT_TRUE(commandLine.parse({"--resources", root + "/other"}, environment));
    EXPECT_EQ(commandLine.options().resourcesFolder, root + "/other");
}

TEST_F(CommandLineTest, DataFolderFallsBackToHomeAndNeedsOneOfThem) {
    CommandLine commandLine;
    environment.xdgDataHome = "relative/xdg";  // not absolute: ignored
    ASSERT_TRUE(commandLine.parse({}, environment));
    // The home folder gets ".local/share" added before the game's name; an XDG data folder gets
    // the name alone.
    EXPECT_EQ(commandLine.options().dataFolder, root + "/home/.local/share/gillcrest");

    environment.xdgDataHome.clear();
    environment.home.clear();
    EXPECT_FALSE(commandLine.parse({}, environment));
    EXPECT_NE(commandLine.error().find("--data-dir DIR"), std::string::npos);
    // A data folder given by flag needs neither variable.
    EXPECT_TRUE(commandLine.parse({"--data-dir", "/saves"}, environment));
}

}  // namespace

// The flag list (src/app/flags.txt) feeds --help, the man page and the parser: each flag in it
// must be one the parser reads, with its value.
TEST(CommandLineFlagsTest, EveryListedFlagIsReadAndShownInTheHelp) {
    // Keyed by the value names used in the flag list, each with a sample the parser should take.
    const std::map<std::string, std::string> sampleValues = {
        {"N", "5"}, {"FILE", "shot.png"}, {"WxH", "640x360"}, {"DIR", "/tmp"}};
    for (const gillcrest_generated::CommandLineFlag& flag : gillcrest_generated::kCommandLineFlags) {
        SCOPED_TRACE(flag.name);
        std::vector<std::string> arguments{flag.name};
        // A flag whose value name is empty takes no value and is passed alone.
        if (*flag.value) {
            // Must stop the test before at(), which throws for an unknown name. A new value name
            // in the flag list fails here until it has a sample above.
            ASSERT_EQ(sampleValues.count(flag.value), 1u) << "a value called " << flag.value;
            arguments.push_back(sampleValues.at(flag.value));
        }
        CommandLine commandLine;
        // The result is not checked: with an empty environment many flags fail for want of a
        // folder. What counts is that neither of the two messages below appears.
        commandLine.parse(arguments, LaunchEnvironment());
        EXPECT_EQ(commandLine.error().find("unknown option"), std::string::npos) << commandLine.error();
        EXPECT_EQ(commandLine.error().find("needs a value"), std::string::npos) << commandLine.error();
        // The two leading spaces match the flag where the help text sets it off, not just inside a
        // sentence after a single space.
        EXPECT_NE(CommandLine::usage().find(std::string("  ") + flag.name), std::string::npos);
    }
}
