#pragma once

#include <QStringList>

#include <gtest/gtest.h>

// Some cases depend on who runs the tests: the super-user writes into any folder, and only the
// super-user mounts a file system. Such a case runs again, alone, in a new process of its own test
// program, started through a command that makes the other user or the namespace it needs.

// True in a process that rerunCurrentTest() started.
bool inRerun();

// Whether a command starts programs here (setpriv or unshare may be refused by the kernel or the
// container): runs it with "true" after it.
bool commandStartsPrograms(const QStringList& command);

// Runs the current test again through the command (e.g. {"setpriv", "--reuid=...", ...}); succeeds
// when the test ran there and passed, and fails with what it printed otherwise (a skip there is a
// failure: the case was to run).
::testing::AssertionResult rerunCurrentTest(const QStringList& command);

// The command that runs a program as an ordinary user of a made-up id, with no groups and none of
// the super-user's privileges.
QStringList asOrdinaryUser();

// The command that runs a program as the super-user of a user and mount namespace of its own,
// where an ordinary user may mount file systems that no one else sees.
QStringList inOwnMountNamespace();
