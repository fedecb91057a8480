// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "boardnews.h"

#include "challenge.h"
#include "language/ruletexts.h"
#include "language/uilanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// Lists are joined as the language the game speaks joins them.
QLocale ListLocale()
{
    return QLocale(UiLanguage().isEmpty() ? QStringLiteral("en") : UiLanguage());
}

QString Holdings(const TGameState &state, TPlayer player)
{
    const std::vector<int> squares = SquaresOwnedBy(state, player);
    if (squares.empty()) {
        //: Said when the state is asked for: %1 is a player's name ("Red").
        return QCoreApplication::translate("BoardNews", "%1 holds no square.").arg(PlayerName(player));
    }
    QStringList numbers;
    for (int square : squares)
        numbers << QString::number(square);
    //: Said when the state is asked for: %1 is a player's name ("Red"), %n
    //: how many squares they hold (1 to 36), %2 the numbers of those
    //: squares, listed in the language's own way ("4, 8 and 12"). With one
    //: square: "Red holds square 12."
    return QCoreApplication::translate("BoardNews", "%1 holds %n squares: %2.", nullptr, int(numbers.size()))
        .arg(PlayerName(player), ListLocale().createSeparatedList(numbers));
}

} // namespace

QString RolledNews(int left, int middle, int right)
{
    //: Spoken after a roll: the left, middle and right die's values.
    return QCoreApplication::translate("BoardNews", "Rolled %1, %2 and %3.").arg(left).arg(middle).arg(right);
}

QString TurnNews(TPlayer current)
{
    //: Spoken when the turn passes or a challenge is settled: %1 is the name
    //: of the player to move ("Green").
    return QCoreApplication::translate("BoardNews", "%1 to play.").arg(PlayerName(current));
}

QString ClaimedNews(TPlayer claimer, int square)
{
    //: Spoken when a square is claimed: %1 is the claimer's name ("Red"),
    //: %2 the square's number.
    return QCoreApplication::translate("BoardNews", "%1 claims square %2.").arg(PlayerName(claimer)).arg(square);
}

QString ChangedHandsNews(int square, TPlayer owner)
{
    //: Spoken when a settled challenge gives a square to another player:
    //: %1 is the square's number, %2 the new owner's name ("Blue").
    return QCoreApplication::translate("BoardNews", "Square %1 goes to %2.").arg(square).arg(PlayerName(owner));
}

QString NewGameNews()
{
    //: Spoken when New Game has cleared the board.
    return QCoreApplication::translate("BoardNews", "New game: every square is free.");
}

QString ClaimStandsNews()
{
    //: Spoken when the players answered that a challenge failed and the
    //: challenger holds no square to take: the claim stays as it was.
    return QCoreApplication::translate("BoardNews", "The challenge failed; the claim stands.");
}

QString LastClaimNews(const TGameState &state)
{
    const TNamedClaim claim = LastClaim(state);
    if (!IsSquareNumber(claim.Square)) {
        //: The state report's line when the last turn ended without a claim,
        //: or nobody has claimed yet.
        return QCoreApplication::translate("BoardNews", "There is no claim to challenge.");
    }
    if (CanChallenge(state)) {
        //: The state report's line on the last claim while it may be
        //: challenged: %1 the claimer's name ("Red"), %2 the square's number.
        return QCoreApplication::translate("BoardNews", "%1 claimed square %2 last; it may still be challenged.")
            .arg(PlayerName(claim.Claimer))
            .arg(claim.Square);
    }
    //: The state report's line on the last claim once the player to move has
    //: rolled: %1 the claimer's name ("Red"), %2 the square's number.
    return QCoreApplication::translate("BoardNews", "%1 claimed square %2 last; it can no longer be challenged.")
        .arg(PlayerName(claim.Claimer))
        .arg(claim.Square);
}

QString EdgeOfBoardNews()
{
    //: Spoken when an arrow key points off the board: the frame stays where it is.
    return QCoreApplication::translate("BoardNews", "Edge of the board.");
}

QString NoSuchSquareNews(int number)
{
    //: Spoken when the digits typed name no square: %1 is the number typed (0).
    return QCoreApplication::translate("BoardNews", "There is no square %1.").arg(number);
}

QString HowToChooseNews()
{
    //: Spoken when Enter, Space or Tab is pressed on the board with no square
    //: in the frame: how to choose one.
    return QCoreApplication::translate("BoardNews", "No square chosen: type its number or use the arrows.");
}

QString StateReport(const TGameState &state, const std::optional<std::array<int, 3>> &dice)
{
    QStringList lines;
    if (dice) {
        //: The first line of the state report: the left, middle and right die's values.
        lines << QCoreApplication::translate("BoardNews", "The dice show %1, %2 and %3.")
                     .arg((*dice)[0])
                     .arg((*dice)[1])
                     .arg((*dice)[2]);
    } else {
        //: The first line of the state report before anyone has rolled.
        lines << QCoreApplication::translate("BoardNews", "No roll yet.");
    }
    if (state.Rolled) {
        //: The state report's second line once the player to move has
        //: rolled: %1 is their name ("Green").
        lines << QCoreApplication::translate("BoardNews", "%1 to play, and has rolled.")
                     .arg(PlayerName(state.CurrentPlayer));
    } else {
        lines << TurnNews(state.CurrentPlayer);
    }
    lines << LastClaimNews(state);
    for (int p = 0; p < PlayerCount; ++p)
        lines << Holdings(state, static_cast<TPlayer>(p));
    int free = 0;
    for (int n = 1; n <= SquareCount; ++n)
        free += state.Owners[n] == FreeSquare ? 1 : 0;
    if (free == 0) {
        //: The state report's last line when every square is held.
        lines << QCoreApplication::translate("BoardNews", "No square is free.");
    } else {
        //: The state report's last line: %n is how many squares nobody holds
        //: (1 to 36). With one: "One square is free."
        lines << QCoreApplication::translate("BoardNews", "%n squares are free.", nullptr, free);
    }
    return lines.join(QLatin1Char('\n'));
}
