#pragma once
// Sound playback: play(file, loop, volume) -> id. The backend is SDL_mixer in the game and a
// recorder in tests.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace reef {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int play(const std::string& fullPath, bool loop, float volume) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual bool isAnythingPlaying() const = 0;
};

// Keeps the latest calls, so tests can check what the game played and at which volume; a
// game run headless for hours keeps at most kKeptCalls of them. A loop counts as playing
// until it is stopped; a one-shot sound counts as finished at once.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kKeptCalls = 4096;

    struct Call {
        std::string what;  // "play", "volume", "stop", "stopAll"
        std::string file;  // relative name as the game asked for it
        int id = -1;
        bool loop = false;
        float volume = 0;
    };
    int play(const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int id, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    bool isAnythingPlaying() const override;
    const std::vector<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    void record(Call call);

    std::vector<Call> m_calls;
    std::vector<int> m_playing;
    int m_nextId = 1;
};

class Audio {
public:
    static constexpr int INVALID_ID = -1;
    // file is relative to the Resources folder. Returns INVALID_ID when it cannot play.
    static int play(const std::string& file, bool loop = false, float volume = 1.0f);
    static void setVolume(int id, float volume);
    static void stop(int id);
    static void stopAll();
    static bool isAnythingPlaying();

    // The backend in use (the application runner installs SDL_mixer; tests a recorder).
    // Volumes are clamped to 0..1 before they reach it; nullptr installs a recorder.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend* getBackend();
};

}  // namespace reef
