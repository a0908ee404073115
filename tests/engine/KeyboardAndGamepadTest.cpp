// Menus without a mouse, and game controllers, driven through SDL's own event queue: keys
// pushed as SDL events and a virtual controller plugged in, pressed and pulled out again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "TestPictures.h"
#include "reef/Director.h"
#include "reef/EventDispatcher.h"
#include "reef/FocusFrame.h"
#include "reef/GLView.h"
#include "reef/Menu.h"
#include "reef/MenuItem.h"
#include "reef/Scene.h"
#include "reef/SdlInput.h"
#include "reef/Sprite.h"
#include "support/EngineFixture.h"

using namespace reef;

namespace {

class KeyboardAndGamepadTest : public EngineFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        scene = runScene();
        listenBehind();
    }
    void TearDown() override {
        input.closeControllers();
        if (joystick >= 0) SDL_JoystickDetachVirtual(joystick);
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        EngineFixture::TearDown();
    }

    // Everything SDL has queued, through the engine's input as the run loop hands it over.
    void pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        Director* director = Director::getInstance();
        while (SDL_PollEvent(&event))
            input.handle(event, nullptr, *director->getOpenGLView(), *director->getEventDispatcher());
    }

    void pushKey(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        pump();
    }
    void typeKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        pushKey(key, true, mod);
        pushKey(key, false, mod);
    }

    // A 100 x 50 item centred there; its presses are recorded by name.
    MenuItemImage* item(const std::string& name, float x, float y) {
        auto* made = MenuItemImage::create("", "", [this, name](Ref*) { pressed.push_back(name); });
        made->setNormalImage(solidSprite(100, 50));
        made->setSelectedImage(solidSprite(100, 50));
        made->setPosition(x, y);
        return made;
    }
    // Three in a row and one under the middle one.
    Menu* addMenu(int z = 0) {
        Menu* menu = Menu::create(item("left", 300, 400), item("middle", 500, 400), item("right", 700, 400),
                                  item("under", 520, 200));
        scene->addChild(menu, z);
        return menu;
    }
    static std::string nameOfFocus(const Menu* menu) {
        const MenuItem* focused = menu->getFocusedItem();
        if (!focused) return "";
        const auto& children = menu->getChildren();
        const char* names[] = {"left", "middle", "right", "under"};
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i] == focused) return names[i];
        return "?";
    }

    // What reaches the scene behind the menus: keys and the stick.
    void listenBehind() {
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode key, Event*) { keysBehind.push_back(int(key)); };
        keys->onKeyReleased = [this](KeyCode key, Event*) { keysBehind.push_back(-int(key)); };
        auto* stick = EventListenerStick::create();
        stick->onStickMoved = [this](const Vec2& tilt, Event*) { tilts.push_back(tilt); };
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
        dispatcher->addEventListenerWithSceneGraphPriority(stick, scene);
    }

    // A controller that SDL maps as a standard game controller, plugged in.
    void plugController() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        joystick = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(joystick, 0) << SDL_GetError();
        pump();
        device = SDL_JoystickOpen(joystick);
        ASSERT_NE(device, nullptr);
    }
    void setButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(device, button, down ? 1 : 0);
        pump();
    }
    void setStick(Sint16 x, Sint16 y) {
        SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTY, y);
        pump();
    }

    SdlInput input;
    Scene* scene = nullptr;
    std::vector<std::string> pressed;
    std::vector<int> keysBehind;
    std::vector<Vec2> tilts;
    int joystick = -1;
    SDL_Joystick* device = nullptr;
};

TEST_F(KeyboardAndGamepadTest, ArrowsAndTabMoveAVisibleFocusAndEnterOrSpacePressesIt) {
    Menu* menu = addMenu();
    struct Step {
        SDL_Keycode key;
        Uint16 mod;
        const char* focus;
    };
    const Step steps[] = {
        {SDLK_RIGHT, KMOD_NONE, "left"},  // the first key shows where the focus starts
        {SDLK_RIGHT, KMOD_NONE, "middle"},
        {SDLK_DOWN, KMOD_NONE, "under"},
        {SDLK_DOWN, KMOD_NONE, "under"},  // nothing further down: it stays
        {SDLK_UP, KMOD_NONE, "middle"},   // the nearest one up, not a corner
        {SDLK_TAB, KMOD_NONE, "right"},
        {SDLK_TAB, KMOD_NONE, "under"},
        {SDLK_TAB, KMOD_NONE, "left"},  // round the end
        {SDLK_TAB, KMOD_SHIFT, "under"},
        {SDLK_LEFT, KMOD_NONE, "left"},
    };
    for (const Step& step : steps) {
        typeKey(step.key, step.mod);
        EXPECT_EQ(nameOfFocus(menu), step.focus) << SDL_GetKeyName(step.key);
        // The focused button wears the frame and keeps its own picture (the hover picture is the
        // disabled look); only that one.
        for (Node* child : menu->getChildren()) {
            EXPECT_FALSE(static_cast<MenuItem*>(child)->isSelected());
            EXPECT_EQ(child->getChildByTag(FocusFrame::TAG) != nullptr, child == menu->getFocusedItem());
        }
    }
    typeKey(SDLK_RETURN);
    typeKey(SDLK_RIGHT);
    typeKey(SDLK_SPACE);
    EXPECT_EQ(pressed, (std::vector<std::string>{"left", "middle"}));
    EXPECT_TRUE(keysBehind.empty()) << "the menu's keys went on to the screen";
    // Escape is the screen's back key, not the menu's.
    typeKey(SDLK_ESCAPE);
    EXPECT_EQ(keysBehind, (std::vector<int>{int(KeyCode::KEY_BACK), -int(KeyCode::KEY_BACK)}));
}

// Two answers side by side, each pinned by its outer corner as a question box lays them out,
// and a box under them: growing about a corner lifts the focused one's middle, and Tab must
// still go through all three rather than back and forth along the row.
TEST_F(KeyboardAndGamepadTest, TabReachesEveryItemWhenTheFocusedOneGrowsAboutACorner) {
    MenuItemImage* no = item("left", 300, 400);
    no->setAnchorPoint(Vec2(0, 0));
    MenuItemImage* yes = item("middle", 700, 400);
    yes->setAnchorPoint(Vec2(1, 0));
    Menu* menu = Menu::create(no, yes, item("right", 320, 300));
    scene->addChild(menu);
    std::vector<std::string> focus;
    for (int press = 0; press < 4; ++press) {
        typeKey(SDLK_TAB);
        focus.push_back(nameOfFocus(menu));
    }
    EXPECT_EQ(focus, (std::vector<std::string>{"left", "middle", "right", "left"}));
    typeKey(SDLK_TAB, KMOD_SHIFT);
    EXPECT_EQ(nameOfFocus(menu), "right");
}

// The focus goes over every enabled menu on the screen (a table's rows, a box's buttons);
// menus a popup disabled are out of it.
TEST_F(KeyboardAndGamepadTest, TheFocusCrossesTheEnabledMenusOfTheScreen) {
    Menu* row = addMenu(0);
    Menu* top = Menu::create(item("top", 500, 600));
    scene->addChild(top, 10);
    typeKey(SDLK_TAB);
    EXPECT_NE(top->getFocusedItem(), nullptr) << "reading order starts at the top";
    typeKey(SDLK_DOWN);
    EXPECT_EQ(top->getFocusedItem(), nullptr);
    EXPECT_EQ(nameOfFocus(row), "middle");

    row->setEnabled(false);  // what a popup over it does
    EXPECT_EQ(nameOfFocus(row), "");
    EXPECT_EQ(row->getChildren()[1]->getChildByTag(FocusFrame::TAG), nullptr);
    typeKey(SDLK_DOWN);
    EXPECT_NE(top->getFocusedItem(), nullptr);
    EXPECT_EQ(nameOfFocus(row), "");

    // A menu of bubbles to tap in play leaves the arrows to the fish.
    top->setKeyboardFocusable(false);
    typeKey(SDLK_RIGHT);
    EXPECT_EQ(keysBehind, (std::vector<int>{int(KeyCode::KEY_RIGHT_ARROW), -int(KeyCode::KEY_RIGHT_ARROW)}));
}

// A button without a hover picture of its own grows while it has the focus.
TEST_F(KeyboardAndGamepadTest, AFocusedItemWithoutAHoverPictureGrows) {
    auto* plain = MenuItemImage::create("", "", [](Ref*) {});
    Sprite* picture = solidSprite(100, 50);
    plain->setNormalImage(picture);
    plain->setSelectedImage(Sprite::createWithTexture(picture->getTexture()));
    plain->setPosition(300, 300);
    scene->addChild(Menu::create(plain));
    typeKey(SDLK_TAB);
    EXPECT_GT(plain->getScale(), 1.0f);
    typeKey(SDLK_RETURN);
    EXPECT_GT(plain->getScale(), 1.0f) << "it keeps the focus after the press";
    scene->addChild(Menu::create(item("other", 300, 100)));
    typeKey(SDLK_DOWN);
    EXPECT_EQ(plain->getScale(), 1.0f);
}

TEST_F(KeyboardAndGamepadTest, AKeyHeldBeforeAMenuOpensIsLetGoWhereItWasPressed) {
    pushKey(SDLK_LEFT, true);
    addMenu();
    pushKey(SDLK_LEFT, false);
    EXPECT_EQ(keysBehind, (std::vector<int>{int(KeyCode::KEY_LEFT_ARROW), -int(KeyCode::KEY_LEFT_ARROW)}));
}

TEST_F(KeyboardAndGamepadTest, AControllerPluggedInDrivesTheMenuAndTheScreen) {
    Menu* menu = addMenu();
    plugController();
    setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(nameOfFocus(menu), "middle");
    setButton(SDL_CONTROLLER_BUTTON_A, true);
    setButton(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(pressed, (std::vector<std::string>{"middle"}));

    const int back = int(KeyCode::KEY_BACK), pause = int(KeyCode::KEY_PAUSE);
    for (SDL_GameControllerButton button :
         {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START}) {
        setButton(button, true);
        setButton(button, false);
    }
    EXPECT_EQ(keysBehind, (std::vector<int>{back, -back, back, -back, pause, -pause}));
}

// A push past half way is one step the way the stick leans most (the first shows where the
// focus starts); the stick must come back before the next. The pushes a menu uses go no
// further, what else the stick does still reaches the screen.
TEST_F(KeyboardAndGamepadTest, TheStickMovesTheFocusAStepAPush) {
    Menu* menu = addMenu();
    plugController();
    setStick(32767, 0);
    EXPECT_EQ(nameOfFocus(menu), "left");
    EXPECT_TRUE(tilts.empty()) << "the menu used the push";
    setStick(32767, 2000);
    setStick(20000, 0);  // still past the way back
    EXPECT_EQ(nameOfFocus(menu), "left");
    EXPECT_FALSE(tilts.empty()) << "a stick held over goes on to the screen";
    setStick(0, 0);
    setStick(32767, 0);
    EXPECT_EQ(nameOfFocus(menu), "middle");
    setStick(0, 0);
    setStick(3000, 30000);  // mostly down: SDL's y grows downwards
    EXPECT_EQ(nameOfFocus(menu), "under");
    setStick(0, 0);
    setStick(-3000, -32768);  // mostly up
    EXPECT_EQ(nameOfFocus(menu), "middle");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(KeyboardAndGamepadTest, TheStickGivesItsAngleAndStrengthAndRestsInItsDeadZone) {
    plugController();
    setStick(32767, 0);
    ASSERT_FALSE(tilts.empty());
    EXPECT_NEAR(tilts.back().x, 1.0f, 1e-3f);
    EXPECT_NEAR(tilts.back().y, 0.0f, 1e-3f);
    setStick(0, -16384);  // half way up: SDL's y grows downwards
    EXPECT_NEAR(tilts.back().x, 0.0f, 1e-3f);
    EXPECT_NEAR(tilts.back().y, 0.375f, 1e-2f);
    setStick(3000, 3000);  // drift of a stick at rest
    EXPECT_EQ(tilts.back(), Vec2());

    // Pulled out while pushed and while a button is down: both are let go.
    setStick(-32768, 0);
    setButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    keysBehind.clear();
    SDL_JoystickDetachVirtual(joystick);
    joystick = -1;
    pump();
    EXPECT_EQ(tilts.back(), Vec2());
    EXPECT_EQ(keysBehind, (std::vector<int>{-int(KeyCode::KEY_UP_ARROW)}));
}

}  // namespace
