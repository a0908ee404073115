#pragma once
// The options: music and effects volumes (- and + in steps of 10), game speed (100, 85 or 70 %),
// the who-eats-whom markers, less flashing, full screen, the keys (a popup of its own) and the
// language. Each change is stored at once (GameOptions) and heard or seen at once: the music's
// volume changes while it plays, a change of the effects volume plays a sample. Every button is
// in one menu, so the keys and a controller reach them as the mouse does.
#include <functional>
#include <string>

#include "kit/ModalPopup.h"

namespace reef {
class Label;
class Menu;
class Ref;
}  // namespace reef
class ButtonWithText;

class OptionsPopup : public ModalPopup {
public:
    // Tags of its buttons, in its menu.
    enum ButtonTag : int {
        kMusicDownTag = 1,
        kMusicUpTag,
        kEffectsDownTag,
        kEffectsUpTag,
        kSpeedTag,
        kMarkersTag,
        kFlashingTag,
        kFullScreenTag,
        kKeysTag,
        kLanguageTag,
        kCloseTag,
    };
    static constexpr int kMenuTag = 50;
    static constexpr int kMusicValueTag = 51;
    static constexpr int kEffectsValueTag = 52;

    struct Hooks {
        // The language button: the screen that opened the popup goes to the language screen.
        std::function<void()> onLanguage;
        // After a change of the full-screen option.
        std::function<void(bool)> onFullScreen;
    };

    static OptionsPopup* create(Hooks hooks);
    bool init(Hooks hooks);

    reef::Menu* getMenu() const { return m_menu; }

private:
    OptionsPopup() = default;
    template <class T, class... Args>
    friend T* reef::makeAutoreleased(Args&&... args);

    void addRows();
    void addVolumeRow(const char* textKey, float y, int downTag, int upTag, int valueTag);
    // A label on the left of a column and its button centred at controlX.
    ButtonWithText* addButtonRow(const char* textKey, float column, float y, int tag, const std::string& value);
    void addLabel(const char* textKey, float column, float y);
    void onButton(reef::Ref* sender);
    void changeVolume(int tag);
    void refresh();
    void openKeys();

    Hooks m_hooks;
    reef::Menu* m_menu = nullptr;  // children of the popup
    reef::Label* m_musicValue = nullptr;
    reef::Label* m_effectsValue = nullptr;
};
