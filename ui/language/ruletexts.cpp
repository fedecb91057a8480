// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "ruletexts.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr const char *Context = "Rules";

const std::array<const char *, PlayerCount> Names{
    //: A player's name, shown in the challenge windows.
    QT_TRANSLATE_NOOP("Rules", "Red"),
    //: A player's name, shown in the challenge windows.
    QT_TRANSLATE_NOOP("Rules", "Green"),
    //: A player's name, shown in the challenge windows.
    QT_TRANSLATE_NOOP("Rules", "Blue"),
    //: A player's name, shown in the challenge windows.
    QT_TRANSLATE_NOOP("Rules", "Yellow"),
};

// One whole sentence for each owner, so that a language may decline the
// colour as its grammar asks.
const std::array<const char *, PlayerCount> TakenBy{
    //: Message box: a square clicked that Red owns already.
    QT_TRANSLATE_NOOP("Rules", "Already taken by red."),
    //: Message box: a square clicked that Green owns already.
    QT_TRANSLATE_NOOP("Rules", "Already taken by green."),
    //: Message box: a square clicked that Blue owns already.
    QT_TRANSLATE_NOOP("Rules", "Already taken by blue."),
    //: Message box: a square clicked that Yellow owns already.
    QT_TRANSLATE_NOOP("Rules", "Already taken by yellow."),
};

const char *Of(const std::array<const char *, PlayerCount> &texts, TPlayer p)
{
    return texts.at(static_cast<std::size_t>(PlayerIndex(p)));
}

} // namespace

QString PlayerName(TPlayer p)
{
    return QCoreApplication::translate(Context, Of(Names, p));
}

std::optional<TPlayer> PlayerNamed(const QString &name)
{
    for (int i = 0; i < PlayerCount; ++i) {
        if (name == PlayerName(static_cast<TPlayer>(i)))
            return static_cast<TPlayer>(i);
    }
    return std::nullopt;
}

QString PromptText(TPrompt prompt)
{
    switch (prompt) {
    case TPrompt::None:
        break;
    case TPrompt::RollDice:
        //: Prompt beside the first player's name at the start of a game.
        //: The board leaves it about 230 pixels.
        return QCoreApplication::translate("Rules", "Roll Dice");
    case TPrompt::PickOrFinish:
        //: Prompt beside the current player's name after the roll: click a
        //: square ("panel") or press Finished. About 230 pixels of room.
        return QCoreApplication::translate("Rules", "Pick Panel or Finished");
    case TPrompt::RollFinishOrChallenge:
        //: Prompt beside the current player's name before the roll, once a
        //: turn has ended. About 230 pixels of room.
        return QCoreApplication::translate("Rules", "Roll Dice, Finished, or Challenge");
    }
    return {};
}

QString RollFirstMessage()
{
    //: Message box: a square was clicked before the roll. 'Roll Dice' is the
    //: button's caption without its accelerator.
    return QCoreApplication::translate("Rules", "Press the 'Roll Dice' button first.");
}

QString AlreadyTakenMessage(TOwnerCode owner)
{
    return QCoreApplication::translate(Context, Of(TakenBy, PlayerOfOwnerCode(owner)));
}

QString CannotRollTwiceMessage()
{
    //: Message box: Roll Dice pressed a second time in one turn.
    return QCoreApplication::translate("Rules", "You cannot roll twice in the same turn.");
}

QString CannotChallengeMessage()
{
    //: Message box: Challenge pressed when there is no claim to challenge.
    //: 'Roll Dice' is the button's caption without its accelerator.
    return QCoreApplication::translate(
        "Rules", "A challenge cannot be made until the player presses the 'Roll Dice' button and selects a square.");
}
