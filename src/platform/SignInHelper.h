#pragma once
// The platform's sign-in: whether its state is known yet, whether sign-in is used, whether
// the player is signed in, and starting a sign-in. Without the platform: false, nothing.
class SignInHelper {
public:
    static const char* const mSignInClassName;

    static bool useSignInValid();
    static bool useSignIn();
    static bool isSignedIn();
    static void signIn();
};
