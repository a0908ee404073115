#include "screens/RatingHelper.h"

#include "data/CloudSaveManager.h"
#include "reef/Bridge.h"

const char* const RatingHelper::mRatingClassName = "com/quorvexlabs/rating/RatingHelper";

RatingHelper* RatingHelper::getInstance() {
    static RatingHelper instance;
    return &instance;
}

std::string RatingHelper::askedKey(int year, int month, int day) {
    return "rate_app_asked" + std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
}

bool RatingHelper::isDayAsked(int year, int month, int day) {
    return CloudSaveManager::getInstance()->getBoolForKey(askedKey(year, month, day), false);
}

void RatingHelper::setDayAsked(int year, int month, int day, bool asked) {
    CloudSaveManager::getInstance()->setBoolForKey(askedKey(year, month, day), asked);
}

void RatingHelper::showRating() { reef::Bridge::getInstance().call(mRatingClassName, "showRating", "()V"); }
