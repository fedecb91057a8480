// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// The words for what the rules report. The rules speak in codes (a player,
// a prompt, a refusal); this is where each becomes a sentence in the
// player's language.

#include "gamestate.h"
#include "player.h"

#include <QString>

#include <optional>

// "Red", "Green", "Blue", "Yellow".
QString PlayerName(TPlayer p);
// The player whose PlayerName is exactly `name`.
std::optional<TPlayer> PlayerNamed(const QString &name);
// The prompt beside a player's name; empty for TPrompt::None.
QString PromptText(TPrompt prompt);

QString RollFirstMessage();                    // a square clicked before the roll
QString AlreadyTakenMessage(TOwnerCode owner); // "Already taken by red."
QString CannotRollTwiceMessage();              // a second press of Roll Dice
QString CannotChallengeMessage();              // Challenge with nothing to challenge
