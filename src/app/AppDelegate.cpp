#include "app/AppDelegate.h"

#include "app/CalendarLook.h"
#include "app/NoticeBanner.h"
#include "app/ServiceBanner.h"
#include "app/ServiceLists.h"
#include "data/GameOptions.h"
#include "game/GameCreatureArt.h"
#include "platform/AnalyticsSdk.h"
#include "progress/CalendarScene.h"
#include "kit/GameFont.h"
#include "reef/Director.h"
#include "reef/FontCache.h"
#include "reef/GLView.h"
#include "screens/TranslateScene.h"

// The flow is the navigator for as long as the application runs.
AppDelegate::AppDelegate(AnalyticsKeys analyticsKeys) : m_analyticsKeys(std::move(analyticsKeys)) {
    Navigator::install(&m_flow);
}

AppDelegate::~AppDelegate() {
    if (&Navigator::get() == &m_flow) Navigator::install(nullptr);
}

reef::ContextAttributes AppDelegate::initContextAttributes() { return {8, 8, 8, 8, 24, 8, 0}; }

// The day's notifications are scheduled by the loading screen, once the saved store (which
// holds the day flag) is loaded.
bool AppDelegate::applicationDidFinishLaunching() {
    reef::Director* director = reef::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(reef::GLView::create(kTitle, designSize()));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, reef::ResolutionPolicy::FIXED_HEIGHT);
    reef::FontCache::getInstance().setFallbackFont(kFallbackFont);
    // The widest boxes (tutorial pages, upgrades, results) with a margin: narrower windows
    // show this much whole, letterboxed, rather than cutting boxes and buttons off.
    director->getOpenGLView()->setMinimumVisibleWidth(kWidestLayout);
    NoticeBanner::start();
    ServiceBanner::start();
    ServiceLists::start();
    startAnalytics();
    assignCalendarLook();
    CalendarScene::m_creatureArt = gameCreatureArt();
    TranslateScene::m_columnsCount = 3;
    GameOptions::getInstance()->applyKeys();
    // F11 keeps the options' full screen in step.
    director->getOpenGLView()->setFullScreenListener([](bool on) { GameOptions::getInstance()->setFullScreen(on); });
    m_flow.showFirstScene();
    return true;
}

void AppDelegate::startAnalytics() const {
    AnalyticsSdk& sdk = AnalyticsSdk::getInstance();
    sdk.configureBuild(kAnalyticsBuild);
    sdk.configureAutoDetectAppVersion(true);
    sdk.setEnabledInfoLog(true);
    sdk.setEnabledVerboseLog(true);
    // No keys: the client stays off without a word; keys of another form are reported once.
    if (m_analyticsKeys.given() && sdk.initialize(m_analyticsKeys.gameKey, m_analyticsKeys.secretKey))
        sdk.startSession();
}

void AppDelegate::applicationDidEnterBackground() {
    m_flow.pausePlay();
    reef::Director::getInstance()->stopAnimation();
    m_flow.saveProgress();
}

void AppDelegate::applicationWillEnterForeground() { reef::Director::getInstance()->startAnimation(); }
