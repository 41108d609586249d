/*
 * Polls the platform's reachability once per frame, turns it into a fixed sentence through
 * StatusOf and writes that to the label.
 */
#include "framework/diagnostics/ConnectionDebug.h"

namespace VORKEngine::Debuging {
namespace {

const char* StatusOf(Platform::NetworkReachability reachability) {
    switch (reachability) {
        case Platform::NetworkReachability::NotReachable:
            return "Not Reachable.";
        case Platform::NetworkReachability::ViaCarrierData:
            return "Reachable via carrier data network.";
        case Platform::NetworkReachability::ViaLocalAreaNetwork:
            return "Reachable via Local Area Network.";
    }
    // Reached only by a value outside the three cases; the null tells ShowReachability to keep the
    // old text.
    return nullptr;
}

}  // namespace

void ConnectionDebug::Describe(Platform::TypeBuilder<ConnectionDebug>& t) {
    t.Name("VORKEngine.Debuging.ConnectionDebug").Field<&ConnectionDebug::statusText>("statusText");
}

void ConnectionDebug::ShowReachability(Platform::NetworkReachability reachability) {
    const char* status = StatusOf(reachability);
    // Resolved on each call, because the reference reads none once its label is destroyed.
    Platform::Text* label = statusText.Get();
    if (status != nullptr && label != nullptr) {
        label->text.assign(status);
    }
}

void ConnectionDebug::Update() {
    ShowReachability(Platform::Network::Reachability());
}

}  // namespace VORKEngine::Debuging
