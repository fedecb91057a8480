# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Orca's settings for the test that listens to it. It speaks through no
# speech server (one without a sound device can hang it) and logs what it
# would say as "SPEECH OUTPUT: '...'" lines; the log is opened again
# line-buffered, so that the test reads each line as Orca writes it.
import orca.debug
import orca.settings

orca.settings.speechServerFactory = "nospeechserver"
orca.settings.speechFactoryModules = []
if orca.debug.debugFile:
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)

# Orca gives "repeat the last notification" no key of its own; a player
# binds one. The test binds Orca+N to it, as such a player would.
from orca import keybindings, settings_manager  # noqa: E402

_override = settings_manager.SettingsManager.overrideKeyBindings


def _with_notification_key(self, script, bindings):
    bindings = _override(self, script, bindings)
    handler = script.inputEventHandlers.get("repeatLastNotificationMessageHandler")
    if handler:
        bindings.add(keybindings.KeyBinding("n", keybindings.defaultModifierMask, keybindings.ORCA_MODIFIER_MASK,
                                            handler))
    return bindings


settings_manager.SettingsManager.overrideKeyBindings = _with_notification_key
