#pragma once

// What the window tests share: a desktop that records instead of showing,
// the check that every caption fits, and screenshots to look at.
#include "FormServices.h"
#include "Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTest>
#include <QUrl>

#include <memory>

struct Message {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// Stands in for the desktop: answers folder dialogs from a queue and
// remembers every message and every path opened.
struct FakeDesktop {
    QStringList answers; // one per folder dialog; an empty string cancels
    QStringList instructions;
    QList<Message> messages;
    QList<Message> questions; // asked to be answered yes or no
    bool confirms = false; // the answer to every question
    QStringList opened;
    QStringList unopenable; // the desktop has no viewer for these

    FormServices services()
    {
        FormServices services;
        services.chooseFolder = [this](QWidget *, const QString &instruction) {
            instructions.append(instruction);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        services.showMessage = [this](QWidget *, QMessageBox::Icon icon, const QString &caption, const QString &text) {
            messages.append({icon, caption, text});
        };
        services.confirm = [this](QWidget *, const QString &caption, const QString &text) {
            questions.append({QMessageBox::Question, caption, text});
            return confirms;
        };
        services.openInShell = [this](const QString &path) {
            opened.append(path);
            return !unopenable.contains(path);
        };
        return services;
    }
};

// What each window test starts from (openForm, from its init): a work
// folder and a models folder, both empty, the fake desktop and the form on
// screen; cleanup closes the form.
class WindowTest : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> m_programDir;
    std::unique_ptr<QTemporaryDir> m_modelsDir;
    FakeDesktop m_desktop;
    std::unique_ptr<TForm1> m_form;

    bool idle() const { return !m_form->jobRunning() && m_form->Button1->isEnabled(); }

    // False when the form never came on screen.
    [[nodiscard]] bool openForm()
    {
        m_programDir = std::make_unique<QTemporaryDir>();
        m_modelsDir = std::make_unique<QTemporaryDir>();
        m_desktop = FakeDesktop();
        m_form = std::make_unique<TForm1>(m_desktop.services(), m_programDir->path());
        m_form->show();
        return QTest::qWaitForWindowExposed(m_form.get());
    }
};

// The texts of a view's top rows in column, in the order shown.
inline QStringList shownColumn(QTreeView *view, int column = 0)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

inline QStringList tabTitles(QTabWidget *pages)
{
    QStringList titles;
    for (int page = 0; page < pages->count(); ++page)
        titles << pages->tabText(page);
    return titles;
}

// Every caption of the form shows whole, inside the window.
inline void checkEveryCaptionFits(TForm1 &form)
{
    const QList<QWidget *> captioned{form.Button1, form.CheckBox1, form.CheckBox2, form.CheckBox3,
        form.RadioGroup1->findChildren<QRadioButton *>()[0], form.RadioGroup1->findChildren<QRadioButton *>()[1]};
    for (QWidget *control : captioned) {
        QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        QVERIFY(control->height() >= control->sizeHint().height());
        QVERIFY(form.rect().contains(control->mapTo(&form, control->rect().bottomRight())));
    }
}

// Drags urls onto window and drops them there, as a file manager does; true
// when the window took the drop.
inline bool dropOnto(QWidget *window, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

// Saves what the window shows as NAME-DPI.png in KELVARN_SCREENSHOT_DIR, when set.
inline void saveScreenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELVARN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    const int dpi = qRound(96 * window->devicePixelRatioF());
    QVERIFY(window->grab().save(QStringLiteral("%1/%2-%3dpi.png").arg(folder, name).arg(dpi)));
}
