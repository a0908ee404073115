#pragma once
// One save file in the data or cloud folder, with the last good copy beside it ("NAME.bak").
// A file that cannot be used is never written over: it is moved aside under a dated name
// ("NAME.damaged-YYYYMMDD-HHMMSS"), kept, and reported through Notices.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace reef {

class SaveFile {
public:
    // Whether bytes read are a whole file of this kind; without a check any bytes are.
    using WholeCheck = std::function<bool(const std::string& bytes)>;

    // Who writes the file: this object alone, or other processes too (another computer,
    // through a synchronised folder). With other writers a save never replaces a version this
    // object neither read nor wrote: it is left undone, and changedByAnother() says so, for
    // the caller to read the other version, merge, and save again.
    enum class Writers { thisOneOnly, alsoOthers };

    explicit SaveFile(std::string path, WholeCheck isWhole = nullptr, Writers writers = Writers::thisOneOnly);

    // With other writers: whether the main file now holds a version this object neither read
    // nor wrote (a save of it was left undone for that, or the file differs from the last one
    // read or written). false before the first load.
    bool changedByAnother();

    // (Waits for the saves on their way first.) The main file's bytes, or the backup's when the main file is missing, refused or not
    // whole; "" when neither can be used.
    std::string load();
    // Keeps the previous content as the backup, then replaces the main file atomically,
    // through the SaveWriter (on its thread once started). false, reported, when the main file
    // is known not to be written (a write on the writer's thread reports when it fails); the
    // caller keeps its data and may simply save again later.
    bool save(const std::string& bytes);
    const std::string& path() const { return m_path; }
    std::string backupPath() const { return m_path + ".bak"; }

private:
    // The usable bytes at path; a file there that cannot be used is moved aside and reported.
    std::optional<std::string> readUsable(const std::string& path);
    bool moveAside(const std::string& path, const std::string& why);

    std::string m_path;
    WholeCheck m_isWhole;
    // What the main file holds as far as this object knows: the next backup.
    std::optional<std::string> m_current;
    // The main file could not be moved aside: writing would destroy it.
    bool m_mainBlocked = false;

    // With other writers: the version the main file held when this object last read or wrote
    // it, shared with the saves on the writer's thread.
    struct Known {
        std::mutex mutex;
        std::optional<std::string> bytes;
        bool changedByAnother = false;
    };
    std::shared_ptr<Known> m_known;
    static bool replaceKnown(const std::string& path, const std::string* previous,
                             const std::shared_ptr<const std::string>& bytes, const std::shared_ptr<Known>& known);
    bool m_loaded = false;
};

}  // namespace reef
