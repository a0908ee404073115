#pragma once
// The gillcrest command line: flags into launch options, with the Resources, data and cloud
// folders resolved. Reading the process environment is kept apart, so tests pass their own.
#include <string>
#include <vector>

#include "reef/Application.h"

// Where the process stands: the variables and folders the defaults are taken from.
struct LaunchEnvironment {
    std::string resourcesVariable;  // GILLCREST_RESOURCES
    std::string xdgDataHome;        // XDG_DATA_HOME
    std::string home;               // HOME, or the user's home from the password database
    std::string executableFolder;   // the folder of /proc/self/exe
    std::string workingFolder;
};

struct LaunchOptions {
    reef::RunOptions run;
    std::string resourcesFolder;
    std::string dataFolder;
    std::string cloudFolder;
    bool showHelp = false;
    bool showVersion = false;
    bool showcase = false;  // the engine showcase instead of the game
};

class CommandLine {
public:
    // Reads the arguments after the program name. false, with error() saying why, for an
    // unknown flag, a missing or bad value, or a Resources folder that is not there.
    // Resources: --resources, else GILLCREST_RESOURCES, else the first folder that exists of
    // Resources beside the program, an installed game's (kResourcesFromProgram from the
    // program's folder) and Resources in the working folder.
    bool parse(const std::vector<std::string>& arguments, const LaunchEnvironment& environment);
    const LaunchOptions& options() const { return m_options; }
    const std::string& error() const { return m_error; }
    // Something the player should know about a command line that was still taken, or "".
    const std::string& warning() const { return m_warning; }

    static std::string usage();
    static LaunchEnvironment environmentOfThisProcess();

private:
    bool readSwitch(const std::string& flag);
    bool readValue(const std::string& flag, const std::string& value);
    bool readFrames(const std::string& value);
    bool readSize(const std::string& value);
    bool resolveResources(const LaunchEnvironment& environment);
    bool resolveDataFolders(const LaunchEnvironment& environment);
    bool refuse(const std::string& why);

    LaunchOptions m_options;
    std::string m_error;
    std::string m_warning;
};
