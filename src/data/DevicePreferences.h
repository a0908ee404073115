#pragma once
// The device-local preferences (what stays on this computer whatever the cloud holds) read and
// written through the catalogue's entries (preferenceKeys in data/SettingsKeys.h), each with
// its default.
#include "data/SettingsKeys.h"

#include <string>

class DevicePreferences {
public:
    static int get(const IntKey& key);
    static std::string get(const StringKey& key);
    static void set(const IntKey& key, int value);
    static void set(const StringKey& key, const std::string& value);
};
