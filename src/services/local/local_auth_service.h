#pragma once

#include "services/sign_in/auth_service.h"

namespace tavo {

/// Keeps accounts and their links in the local settings store, and takes a credential's secret as the name of the
/// provider's player. Its ID tokens read "local.<account id>.<serial>", which only the local server accepts.
class LocalAuthService : public AuthService {
public:
    void CheckDependencies(ReadyCallback done) override;
};

}  // namespace tavo
