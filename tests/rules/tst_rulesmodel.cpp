// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "challenge.h"
#include "claiming.h"
#include "rulesfixture.h"
#include "turncycle.h"

#include <QtTest>

#include <random>

namespace {

// What the test knows beyond the state: whether a turn has ended since the
// game began, which decides between the two "not rolled" prompts.
struct TModel {
    TGameState State;
    TDiceRoller Dice;
    bool TurnEnded = false;
    TClockReading Reading;
};

// Checks the invariants that must hold between any two user actions;
// returns the first one broken, or an empty text.
QString BrokenInvariant(const TModel &model, const TGameState &before, bool newGame)
{
    const TGameState &s = model.State;
    if (s.Picked)
        return "Picked is set between operations";
    for (int p = 0; p < PlayerCount; ++p) {
        const auto player = static_cast<TPlayer>(p);
        TPrompt expected = TPrompt::None;
        if (player == s.CurrentPlayer) {
            if (s.Rolled)
                expected = TPrompt::PickOrFinish;
            else
                expected = model.TurnEnded ? TPrompt::RollFinishOrChallenge : TPrompt::RollDice;
        }
        if (s.PromptOf(player) != expected)
            return QString("prompt of %1 is '%2'").arg(p).arg(PromptWords(s.PromptOf(player)));
    }
    for (int n = 1; n <= SquareCount; ++n) {
        if (s.Owners[n] > 4)
            return QString("square %1 has owner code %2").arg(n).arg(s.Owners[n]);
        if (!newGame && s.Owners[n] == FreeSquare && before.Owners[n] != FreeSquare)
            return QString("square %1 became free").arg(n);
        const TSquareColour colour = OwnerColour(s.Owners[n]);
        const bool colourMatches =
            s.Owners[n] == FreeSquare
                ? colour.IsButtonFace
                : !colour.IsButtonFace && colour.Rgb == PlayerColour(PlayerOfOwnerCode(s.Owners[n]));
        if (!colourMatches)
            return QString("square %1 has the wrong colour").arg(n);
    }
    if (s.LastChoice < 0 || s.LastChoice > SquareCount)
        return QString("LastChoice is %1").arg(s.LastChoice);
    if (s.LastChoice != 0 && s.Owners[s.LastChoice] == FreeSquare)
        return "LastChoice names a free square";
    if (PlayerIndex(s.CurrentPlayer) > 3 || PlayerIndex(s.LastChooser) > 3)
        return "a player out of range";
    return {};
}

TPlayer RandomPlayer(std::mt19937 &random)
{
    return static_cast<TPlayer>(std::uniform_int_distribution<int>(0, 3)(random));
}

struct TStep {
    QString Action; // for the failure report
    QString Fault;  // what the operation itself did wrong, if anything
};

// One random user action.
TStep RandomStep(TModel &model, std::mt19937 &random)
{
    TGameState &s = model.State;
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    switch (below(8)) {
    case 0: {
        model.Reading = {below(24), below(60), below(60), below(100)};
        const TGameState before = s;
        const std::uint32_t seedBefore = model.Dice.Seed;
        const TRollOutcome outcome = RollDice(s, model.Dice);
        if (outcome.Refused && (s != before || model.Dice.Seed != seedBefore))
            return {"roll", "a refused roll changed something"};
        return {"roll", {}};
    }
    case 1:
    case 2: {
        const int square = 1 + below(SquareCount);
        const TGameState before = s;
        const TClaimOutcome outcome = ClaimSquare(s, square);
        if (outcome.Result == TClaimResult::Claimed)
            model.TurnEnded = true;
        else if (s != before || (outcome.Result == TClaimResult::Taken) != (outcome.Owner != FreeSquare))
            return {QString("claim %1").arg(square), "a refused claim changed something or named no owner"};
        return {QString("claim %1").arg(square), {}};
    }
    case 3:
        FinishTurn(s);
        model.TurnEnded = true;
        return {"finish", {}};
    case 4:
        if (below(4) == 0) {
            NewGame(s);
            model.TurnEnded = false;
            return {"new game", {}};
        }
        return {"nothing", {}};
    case 5: {
        const TPlayer challenger = RandomPlayer(random);
        if (CanChallenge(s))
            ChallengeSucceeded(s, challenger);
        return {QString("challenge succeeded for %1").arg(PlayerIndex(challenger)), {}};
    }
    default: {
        const TPlayer challenger = RandomPlayer(random);
        const TPlayer taker = s.LastChooser;
        if (!ChallengeFailed(s, challenger))
            return {"challenge failed without compensation", {}};
        // Takes of any number, squares and non-squares alike.
        const int square = std::uniform_int_distribution<int>(-3, 40)(random);
        const bool owned = IsSquareNumber(square) && s.Owners[square] == OwnerCodeOf(challenger);
        const TGameState before = s;
        const QString action = QString("take %1").arg(square);
        if (TakeSquare(s, taker, challenger, square) != owned)
            return {action, "the take did not follow ownership"};
        if (!owned && s != before)
            return {action, "a refused take changed something"};
        return {action, {}};
    }
    }
}

} // namespace

// Any fixed number will do; this one is the date the model test was written.
constexpr std::uint32_t DefaultSeed = 20261212;

class TestRulesModel : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheInvariants();
};

void TestRulesModel::randomPlayKeepsTheInvariants()
{
    // Long random games of every operation must never break the invariants the
    // windows rely on. Every run plays the same games, so a run that passed
    // once passes again; TALLYROLL_MODEL_SEED=<seed> plays others, and a
    // failure prints the seed to replay it.
    const QByteArray chosenSeed = qgetenv("TALLYROLL_MODEL_SEED");
    const std::uint32_t seed = chosenSeed.isEmpty() ? DefaultSeed : chosenSeed.toUInt();
    qInfo("model seed %u", seed);
    std::mt19937 random(seed);

    for (int game = 0; game < 200; ++game) {
        TModel model;
        model.Dice.Clock = [&model] { return model.Reading; };
        for (int step = 0; step < 500; ++step) {
            const TGameState before = model.State;
            const TStep done = RandomStep(model, random);
            const QString broken =
                done.Fault.isEmpty() ? BrokenInvariant(model, before, done.Action == "new game") : done.Fault;
            if (!broken.isEmpty())
                QFAIL(qPrintable(QString("seed %1, game %2, step %3 (%4): %5")
                                     .arg(seed)
                                     .arg(game)
                                     .arg(step)
                                     .arg(done.Action, broken)));
        }
    }
}

QTEST_GUILESS_MAIN(TestRulesModel)
#include "tst_rulesmodel.moc"
