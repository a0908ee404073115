/*
 * Forwards each lookup, key and group unchanged, to the shared TranslateManager.
 */
#include "kit/Tr.h"

#include "data/TranslateManager.h"

std::string tr(const std::string& key, const std::string& group) {
    return TranslateManager::getInstance()->readTextValue(key, group);
}
