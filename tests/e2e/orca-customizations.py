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
