/*
 * Runs a SignInFlow against one object that stands in for the authentication, games and Facebook
 * services and for the host, and compares the order of its requests with the order each case
 * expects. The test puts that object into Services::Current(), starts the flow, steps ten frames,
 * presses a button if the case has one and steps ten more. Answers go through AnswerLater, so they
 * need those frames to arrive. The object's Script decides each outcome, while Calls and
 * PanelShown collect what the flow did.
 */
#include <gtest/gtest.h>

#include "core/hub/sign_in_flow.h"
#include "engine/platform/local_settings.h"
#include "services/local/answer_later.h"
#include "services/services.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

/// All three services and the hub's side in one. It notes each call, and answers as the case's script says.
class ScriptedSignIn : public AuthService,
                       public Authenticator,
                       public AuthUser,
                       public PlayGamesKit,
                       public FacebookKit,
                       public SignInHost,
                       public std::enable_shared_from_this<ScriptedSignIn> {
public:
    // A lookup with [] adds a missing call with the enum's zero value, so the default holds as
    // long as Succeeded is that value.
    std::map<std::string, AuthOutcome> Script;  ///< By call; any other succeeds.
    bool FacebookLoggedIn = false;
    bool PanelShown = false;
    std::string Calls;

    // "auth" is looked up without Note(), so a failure here leaves Calls empty, as AuthServiceDown
    // expects.
    void CheckDependencies(ReadyCallback done) override {
        AnswerLater(std::move(done), AuthResult<std::shared_ptr<Authenticator>>{Script["auth"], shared_from_this()});
    }
    void SignInAnonymously(SignInCallback done) override { Answer("guest", std::move(done)); }
    // The secret is part of the call's name, so a case can tell a sign-in with code1 from one with
    // code2.
    void SignIn(const Credential& with, SignInCallback done) override { Answer("in:" + with.Secret, std::move(done)); }
    void Link(const Credential& with, SignInCallback done) override { Answer("link:" + with.Secret, std::move(done)); }
    std::string UserId() const override { return "id"; }
    std::string DisplayName() const override { return "name"; }
    std::string Email() const override { return {}; }
    void RequestIdToken(IdTokenCallback) override {}

    void Activate(const Configuration&) override {}
    // The request is noted at once and answered later, so Calls keeps the order of the requests,
    // not of the answers.
    void Authenticate(std::function<void(bool)> done) override {
        AnswerLater(std::move(done), Note("games") == AuthOutcome::Succeeded);
    }
    std::string ServerAuthCode() const override { return "code1"; }
    // A code different from ServerAuthCode() lets GamesHasAnAccount show that a fresh one is used
    // after the failed link.
    void RequestAnotherServerAuthCode(std::function<void(const std::string&)> done) override {
        AnswerLater(std::move(done), std::string("code2"));
    }

    bool IsInitialised() const override { return initialised_; }
    // `done` runs on failure too; the outcome shows in IsInitialised().
    void Initialise(std::function<void()> done, std::function<void(bool)>) override {
        initialised_ = Script["kit"] == AuthOutcome::Succeeded;
        AnswerLater(std::move(done));
    }
    void ActivateApp() override {}
    std::optional<FacebookLogin> CurrentLogin() const override {
        return FacebookLoggedIn ? std::optional(FacebookLogin{.AccessToken = "token1"}) : std::nullopt;
    }
    // `done` carries no result: failure and cancelling both leave CurrentLogin() empty.
    void LogIn(const std::vector<std::string>&, std::function<void()> done) override {
        FacebookLoggedIn = Note("facebook") == AuthOutcome::Succeeded;
        AnswerLater(std::move(done));
    }

    void SetLoginPanelShown(bool shown) override { PanelShown = shown; }
    void ConnectToServer() override {
        PanelShown = false;
        Note("connect");
    }

private:
    AuthOutcome Note(const std::string& call) {
        Calls += (Calls.empty() ? "" : " ") + call;
        return Script[call];
    }
    void Answer(const std::string& call, SignInCallback done) {
        AnswerLater(std::move(done), SignInResult{Note(call), shared_from_this()});
    }

    bool initialised_ = false;
};

struct SignInCase {
    std::string Name;
    bool FacebookLoggedIn = false;
    std::string Flag;  ///< A local setting that is 1 at start.
    std::map<std::string, AuthOutcome> Script;
    // Pressed after the start has had its ten frames; null presses nothing.
    void (SignInFlow::*Button)() = nullptr;
    std::string Calls;
    bool PanelShown = false;
    bool RemembersGames = false;
};

std::vector<SignInCase> SignInCases() {
    constexpr AuthOutcome kFails = AuthOutcome::Failed;
    constexpr AuthOutcome kCancelled = AuthOutcome::Cancelled;
    constexpr auto kGuest = &SignInFlow::LogInAsGuest;
    constexpr auto kGames = &SignInFlow::LoginWithGPGS;
    constexpr auto kFacebook = &SignInFlow::LogInWithFacebook;
    // Set to 1, it makes the start try the games service unasked, unless a Facebook login is
    // there. A refused sign-in, as in GamesRefused, must not set it.
    const std::string games = "GPGSLogin";
    const std::string guest = "SignedInAsGuest";
    // Rows follow the order of SignInCase's fields. In RetriesAreSpent the start uses three
    // attempts and the button adds a single one, hence four times "games". With the guest setting
    // a guest sign-in comes before the link: if link:code1 fails, the flow signs in with code2,
    // while Facebook uses token1 again; a cancelled link ends with the panel instead.
    return {
        {"FirstStart", false, "", {}, nullptr, "", true, false},
        {"AuthServiceDown", false, games, {{"auth", kFails}}, nullptr, "", true, true},
        {"FacebookKitDown", false, games, {{"kit", kFails}}, nullptr, "", true, true},
        {"GamesRemembered", false, games, {}, nullptr, "games in:code1 connect", false, true},
        {"GamesFailsThrice", false, games, {{"games", kFails}}, nullptr, "games games games", true, true},
        {"RetriesAreSpent", false, games, {{"games", kFails}}, kGames, "games games games games", true, true},
        {"FacebookWins", true, games, {}, nullptr, "in:token1 connect", false, true},
        {"FacebookRefused", true, "", {{"in:token1", kFails}}, nullptr, "in:token1", true, false},
        {"GamesButton", false, "", {}, kGames, "games in:code1 connect", false, true},
        {"GamesRefused", false, "", {{"in:code1", kFails}}, kGames, "games in:code1", true, false},
        {"FacebookButton", false, "", {}, kFacebook, "facebook in:token1 connect", false, false},
        {"FacebookCancelled", false, "", {{"facebook", kCancelled}}, kFacebook, "facebook", true, false},
        {"Guest", false, "", {}, kGuest, "guest connect", false, false},
        {"GuestRefused", false, "", {{"guest", kFails}}, kGuest, "guest", true, false},
        {"GuestLinksGames", false, guest, {}, kGames, "games guest link:code1 connect", false, true},
        {"GamesHasAnAccount",
         false,
         guest,
         {{"link:code1", kFails}},
         kGames,
         "games guest link:code1 in:code2 connect",
         false,
         true},
        {"LinkCancelled", false, guest, {{"link:code1", kCancelled}}, kGames, "games guest link:code1", true, false},
        {"FacebookHasAnAccount",
         false,
         guest,
         {{"link:token1", kFails}},
         kFacebook,
         "facebook guest link:token1 in:token1 connect",
         false,
         false},
    };
}

class SignInDecisions : public test::EngineTest, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignInDecisions, Hold) {
    const SignInCase& test = GetParam();
    const test::LogCapture log;
    // shared_from_this() needs an owning shared_ptr, so the object cannot live on the stack.
    const auto services = std::make_shared<ScriptedSignIn>();
    services->Script = test.Script;
    services->FacebookLoggedIn = test.FacebookLoggedIn;
    Services::Current().Auth = services;
    Services::Current().PlayGames = services;
    Services::Current().Facebook = services;
    if (!test.Flag.empty()) LocalSettings::SetInt(test.Flag, 1);

    SignInFlow flow(*services);
    flow.InitAndroid();
    EXPECT_FALSE(services->PanelShown) << "not before the services have answered";
    Step(10);
    if (test.Button) (flow.*test.Button)();
    Step(10);

    EXPECT_EQ(services->Calls, test.Calls);
    EXPECT_EQ(services->PanelShown, test.PanelShown);
    EXPECT_EQ(LocalSettings::GetInt("GPGSLogin") == 1, test.RemembersGames);
    EXPECT_EQ(log.Count("code1") + log.Count("code2") + log.Count("token1"), 0) << "secrets stay out of the log";
}

// The prefix is empty, so a test is called SignInDecisions.Hold/FirstStart; names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, SignInDecisions, testing::ValuesIn(SignInCases()),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace tavo
