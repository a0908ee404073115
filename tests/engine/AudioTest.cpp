// The audio facade with the recorder, and the SDL_mixer backend on SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "reef/Audio.h"
#include "reef/FileUtils.h"
#include "reef/SdlMixerAudio.h"

namespace {

using reef::Audio;
using reef::NullAudioBackend;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        reef::FileUtils::getInstance().setResourceRoot(GILLCREST_TEST_RESOURCES);
        auto recorder = std::make_unique<NullAudioBackend>();
        calls = recorder.get();
        Audio::setBackend(std::move(recorder));
    }
    void TearDown() override { Audio::setBackend(nullptr); }

    NullAudioBackend* calls = nullptr;
};

TEST_F(AudioTest, FacadeRecordsTheGamesNamesAndClampsVolumes) {
    int music = Audio::play("sounds/game.mp3", true, 1.5f);
    int bite = Audio::play("sounds/ham.mp3", false, -0.5f);
    ASSERT_NE(music, Audio::INVALID_ID);
    ASSERT_NE(bite, music);
    Audio::setVolume(music, 2.0f);
    ASSERT_EQ(calls->calls().size(), 3u);
    EXPECT_EQ(calls->calls()[0].file, "sounds/game.mp3");
    EXPECT_TRUE(calls->calls()[0].loop);
    EXPECT_EQ(calls->calls()[0].volume, 1.0f);
    EXPECT_EQ(calls->calls()[1].file, "sounds/ham.mp3");
    EXPECT_EQ(calls->calls()[1].volume, 0.0f);
    EXPECT_EQ(calls->calls()[2].what, "volume");
    EXPECT_EQ(calls->calls()[2].volume, 1.0f);
    // The loop plays until it is stopped; the bite is over at once.
    EXPECT_TRUE(Audio::isAnythingPlaying());
    Audio::stop(music);
    EXPECT_FALSE(Audio::isAnythingPlaying());
}

TEST_F(AudioTest, TheRecorderKeepsOnlyTheLatestCallsOfALongRun) {
    // Two hours of a meal sound a frame: a headless game must not grow by every call.
    constexpr int kCalls = 60 * 60 * 120;
    for (int i = 0; i < kCalls; ++i) Audio::play("sounds/ham.mp3");
    EXPECT_LE(calls->calls().size(), NullAudioBackend::kKeptCalls);
    EXPECT_GE(calls->calls().size(), NullAudioBackend::kKeptCalls / 2);
    EXPECT_EQ(calls->calls().back().id, kCalls);
}

TEST_F(AudioTest, MissingFileAndInvalidIdChangeNothing) {
    EXPECT_EQ(Audio::play("sounds/no_such_sound.mp3"), Audio::INVALID_ID);
    Audio::stop(Audio::INVALID_ID);
    Audio::setVolume(Audio::INVALID_ID, 0.5f);
    EXPECT_TRUE(calls->calls().empty());
}

TEST_F(AudioTest, MixerPlaysStopsAndNeverLetsAStaleIdStopANewerSound) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::unique_ptr<reef::SdlMixerAudio> opened = reef::SdlMixerAudio::open();
    ASSERT_TRUE(opened);
    reef::SdlMixerAudio* mixer = opened.get();
    Audio::setBackend(std::move(opened));
    const std::string sounds = std::string(GILLCREST_TEST_RESOURCES) + "/sounds/";

    int tune = mixer->play(sounds + "game.mp3", true, 0.5f);
    EXPECT_TRUE(mixer->isAnythingPlaying());
    int first = mixer->play(sounds + "ham.mp3", false, 1.0f);
    mixer->stop(first);
    // The next one-shot may take the same channel; the old id must not reach it.
    int second = mixer->play(sounds + "ham.mp3", false, 1.0f);
    ASSERT_NE(first, Audio::INVALID_ID);
    ASSERT_NE(second, Audio::INVALID_ID);
    EXPECT_NE(second, first);
    mixer->stop(first);
    mixer->stop(tune);
    EXPECT_TRUE(mixer->isAnythingPlaying()) << "the second bite still plays";
    mixer->stopAll();
    EXPECT_FALSE(mixer->isAnythingPlaying());
    EXPECT_EQ(mixer->play(sounds + "no_such_sound.mp3", false, 1.0f), Audio::INVALID_ID);
}

// Without a sound card the ALSA library has its say while SDL looks for a device; the player
// gets one line instead, saying the game plays silently. An empty ALSA configuration stands in
// for a machine without a card.
TEST_F(AudioTest, WithoutASoundCardOneLineSaysTheGamePlaysSilently) {
    if (!dlopen("libasound.so.2", RTLD_LAZY)) GTEST_SKIP() << "no ALSA library on this machine";
    const std::string folder = ::testing::TempDir();
    const std::string config = folder + "empty-alsa.conf", said = folder + "said-by-audio.txt";
    std::ofstream(config).close();
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string keptDriver = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);

    std::fflush(stderr);
    const int kept = dup(2);
    FILE* capture = std::fopen(said.c_str(), "w");
    ASSERT_NE(capture, nullptr);
    dup2(fileno(capture), 2);
    std::unique_ptr<reef::SdlMixerAudio> opened = reef::SdlMixerAudio::open();
    std::fflush(stderr);
    dup2(kept, 2);
    close(kept);
    std::fclose(capture);
    if (driver) setenv("SDL_AUDIODRIVER", keptDriver.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(opened);
    std::ifstream in(said);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.front());
    EXPECT_NE(lines[0].find("the game plays silently"), std::string::npos) << lines[0];
}

}  // namespace
