// One program per user: a second start ends at once with exit code 0 and
// opens nothing; a program that was killed does not block the next start.
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>


class SingleInstanceTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ASecondStartEndsAndAKilledOneDoesNotBlock();

  private:
    // The real program, offscreen, as a new user whose runtime folder is `home`.
    static void Start(QProcess& program, const QString& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QINGHE_PROGRAM), {});
        QVERIFY(program.waitForStarted());
    }
    // True while some running program holds the lock of `home`. Read from
    // /proc/locks, so that looking never takes the lock itself.
    static bool Held(const QString& home) {
        struct stat file {};
        if (::stat((home + QStringLiteral("/qinghe.lock")).toLocal8Bit().constData(), &file) != 0)
            return false;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly)) return false;
        const QByteArray inode = ":" + QByteArray::number(static_cast<qulonglong>(file.st_ino)) + " ";
        for (const QByteArray& line : locks.readAll().split('\n'))
            if (line.contains("FLOCK") && line.contains(inode)) return true;
        return false;
    }
};

void SingleInstanceTest::ASecondStartEndsAndAKilledOneDoesNotBlock() {
    QTemporaryDir home;
    QProcess first;
    Start(first, home.path());
    QTRY_VERIFY_WITH_TIMEOUT(Held(home.path()), 10000);

    QProcess second;
    Start(second, home.path());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);  // the first stays as it was

    first.kill();  // no clean-up runs: the lock file stays behind
    QVERIFY(first.waitForFinished(10000));
    QProcess third;
    Start(third, home.path());
    QTRY_VERIFY_WITH_TIMEOUT(Held(home.path()), 10000);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(10000));
}

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
