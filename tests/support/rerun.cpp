/*
 * Reruns the current gtest case alone in a child process of the same test program, started through
 * a wrapper command such as setpriv or unshare, and judges it from the child's exit and output.
 * The child is marked by an environment variable that inRerun checks, so a test can tell which
 * side it runs on.
 */
#include "support/rerun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char* const kRerunMark = "MORPHALUX_TEST_RERUN";
// No user of the machine has this id, so that nothing it owns is in the way.
const char* const kOrdinaryId = "61234";

}  // namespace

bool inRerun()
{
    return qEnvironmentVariableIsSet(kRerunMark);
}

bool commandStartsPrograms(const QStringList& command)
{
    // The command runs "true"; it counts only with a normal exit and code 0 within ten seconds.
    QProcess probe;
    probe.start(command.first(), command.mid(1) << QStringLiteral("true"));
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

::testing::AssertionResult rerunCurrentTest(const QStringList& command)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite.Name as the gtest filter runs only this case in the child.
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRerunMark), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // Merged channels put the child's error output into the failure message too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1) << QCoreApplication::applicationFilePath()
                                                  << QStringLiteral("--gtest_filter=") + name);
    if (!process.waitForFinished(240000)) {
        // Killed and reaped, so a hung rerun does not outlive the test.
        process.kill();
        process.waitForFinished();
        return ::testing::AssertionFailure() << "the rerun of " << name.toStdString() << " through "
                                             << command.join(u' ').toStdString() << " did not end";
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    // A skipped test also exits with 0, so the run counts only with the one-passed summary line
    // and no skip line.
    const bool passed = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                        && output.contains(QStringLiteral("[  PASSED  ] 1 test."))
                        && !output.contains(QStringLiteral("[  SKIPPED ]"));
    if (passed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the rerun of " << name.toStdString() << " through "
                                         << command.join(u' ').toStdString() << " did not pass:\n"
                                         << output.toStdString();
}

QStringList asOrdinaryUser()
{
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kOrdinaryId),
            QStringLiteral("--regid=%1").arg(kOrdinaryId), QStringLiteral("--clear-groups"),
            QStringLiteral("--inh-caps=-all")};
}

QStringList inOwnMountNamespace()
{
    // --map-root-user maps the caller to root inside the new user namespace, which lets it make a
    // mount namespace of its own.
    return {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
            QStringLiteral("--mount")};
}
