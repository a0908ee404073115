/*
 * Asks the Java sign-in helper for its state over the bridge and converts each answer to bool.
 * Nothing is cached here, so every query crosses the bridge again.
 */
#include "platform/SignInHelper.h"

#include "reef/Bridge.h"

const char* const SignInHelper::mSignInClassName = "com/quorvexlabs/signin/SignInHelper";

bool SignInHelper::useSignInValid() {
    return reef::Bridge::getInstance().call(mSignInClassName, "useSignInValid", "()Z").asBool();
}

bool SignInHelper::useSignIn() { return reef::Bridge::getInstance().call(mSignInClassName, "useSignIn", "()Z").asBool(); }

bool SignInHelper::isSignedIn() {
    return reef::Bridge::getInstance().call(mSignInClassName, "isSignedIn", "()Z").asBool();
}

void SignInHelper::signIn() { reef::Bridge::getInstance().call(mSignInClassName, "signIn", "()V"); }
