/*
 * Defines rewarded video ads as requests whose results come back through a listener. Initialise,
 * Load and Show return nothing; each takes the listener that hears how that request went, with the
 * placement's name to tell ads apart.
 */
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tavo {

enum class AdCompletion { Skipped, Completed };

struct AdError {
    int Code = 0;
    std::string Message;
};

/// Hears from the ads service, on the main thread.
class AdsListener {
public:
    virtual void OnAdsInitialised() = 0;
    virtual void OnAdsInitialisationFailed(const AdError& error) = 0;

    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdLoadFailed(const std::string& placement, const AdError& error) = 0;

    virtual void OnAdStarted(const std::string& placement) = 0;
    virtual void OnAdClicked(const std::string& placement) = 0;
    virtual void OnAdShowFailed(const std::string& placement, const AdError& error) = 0;
    // A skipped ad ends here too, so only `completion` tells whether a reward is due.
    virtual void OnAdEnded(const std::string& placement, AdCompletion completion) = 0;

protected:
    // Not virtual, but protected, so nobody can delete a listener through this interface.
    ~AdsListener() = default;
};

/// Rewarded video ads. Each placement is loaded on request.
class AdsService {
public:
    virtual ~AdsService() = default;

    virtual void Initialise(const std::string& gameId, bool testMode, Ref<AdsListener> listener) = 0;
    virtual void Load(const std::string& placement, Ref<AdsListener> listener) = 0;
    virtual void Show(const std::string& placement, Ref<AdsListener> listener) = 0;
};

}  // namespace tavo
