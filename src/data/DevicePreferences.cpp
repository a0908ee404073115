/*
 * Forwards typed reads and writes to the engine's one UserDefault, building a std::string from the
 * key's name for every call; reads also pass the entry's default, and nothing here asks for a
 * flush.
 */
#include "data/DevicePreferences.h"

#include "reef/UserDefault.h"

namespace {
reef::UserDefault& preferences() { return reef::UserDefault::getInstance(); }
}  // namespace

int DevicePreferences::get(const IntKey& key) {
    return preferences().getIntegerForKey(std::string(key.name), key.defaultValue);
}

std::string DevicePreferences::get(const StringKey& key) {
    return preferences().getStringForKey(std::string(key.name), std::string(key.defaultValue));
}

void DevicePreferences::set(const IntKey& key, int value) { preferences().setIntegerForKey(std::string(key.name), value); }

void DevicePreferences::set(const StringKey& key, const std::string& value) {
    preferences().setStringForKey(std::string(key.name), value);
}
