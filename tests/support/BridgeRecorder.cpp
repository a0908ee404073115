/*
 * Registers functions with the bridge that note a call in the shared list and then hand back a
 * prepared result, so a test can script the platform and count afterwards what was asked of it.
 * The functions point back at the recorder, which must therefore outlive their registration; the
 * destructor ends it by emptying the bridge.
 */
#include "support/BridgeRecorder.h"

#include <algorithm>
#include <memory>

BridgeRecorder::BridgeRecorder() { reef::Bridge::getInstance().unregisterAll(); }

BridgeRecorder::~BridgeRecorder() { reef::Bridge::getInstance().unregisterAll(); }

void BridgeRecorder::answer(const std::string& classPath, const std::string& method, const std::string& signature,
                            reef::BridgeValue result) {
    reef::Bridge::getInstance().registerMethod(classPath, method, signature,
                                               [this, classPath, method, signature, result](const reef::BridgeArgs& args) {
                                                   calls.push_back({classPath, method, signature, args});
                                                   return result;
                                               });
}

void BridgeRecorder::answerInTurn(const std::string& classPath, const std::string& method,
                                  const std::string& signature, std::vector<reef::BridgeValue> results) {
    auto next = std::make_shared<std::size_t>(0);
    reef::Bridge::getInstance().registerMethod(
        classPath, method, signature, [this, classPath, method, signature, results, next](const reef::BridgeArgs& args) {
            calls.push_back({classPath, method, signature, args});
            // Past the end the index stays on the last entry: two results are given out as 0, 1,
            // 1. At least one result is needed.
            const std::size_t i = std::min(*next, results.size() - 1);
            ++*next;
            return results.at(i);
        });
}

std::size_t BridgeRecorder::count(const std::string& method) const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.method == method; }));
}
