// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: input of the network and the subnet count, the plan's results, the
// subnet list, and the buttons that open the side tools.

#include "arith/ipv4.h"
#include "arith/subnetlist.h"
#include "arith/subnetplan.h"
#include "ui/about/updatechecker.h"
#include "ui/kit/windowframe.h"
#include "ui/steps/stepspages.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include <vector>

class Desktop;
class AboutBox;
class MaskConverterWindow;
class BaseConverterWindow;
class PlannerWindow;
class StepsWindow;
class QKeyEvent;
class QLineEdit;

namespace Ui {
class Form1;
}

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Desktop &desktop, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The calculation behind 计算 and Enter in the count box.
    void calculate();

    // The update check that start-up runs silently and the About box on demand.
    UpdateChecker &updateChecker() { return m_updateChecker; }

    // Opens 可变长子网规划 (one instance), with the calculated network and its class's mask
    // as its base when it opens and there is one.
    void openPlanner();
    // Opens the planner with the plan file at path.
    void openPlanFile(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showMakerDetails();
    void connectInputBoxes();
    void handleKeyDown(QLineEdit *box, const QKeyEvent &event);
    void advanceWhenFull(QLineEdit *box, QWidget *next);
    void countChanged();
    void reject(arith::PlanRejection rejection);
    void showPlan(const arith::SubnetPlan &plan);
    QLineEdit *inputBox(arith::InputBox box) const;

    void clearInput();
    void showNote();
    void copyList();
    void listSubnets(
        arith::OctetTexts octets, arith::AddressClass addressClass, int subnetBits, std::string_view count);
    void saveReport();
    void exportTable();
    // 计算过程: the last calculation's refusal when it was refused for a reason of arithmetic,
    // else the plan the window shows with the subnet at the list's caret; or one subnet.
    void showSteps();
    void showSubnetSteps(int index);
    void openMaskConverter();
    void openBaseConverter();
    // A closed converter hands the focus back to the first tool option, which selects it.
    void selectOwnTool();

    // The one instance of a side window, created when it is not open.
    template <typename Window, typename... Args>
    Window *sideWindow(QPointer<Window> &window, Args &&...args)
    {
        if (!window) {
            window = new Window(std::forward<Args>(args)...);
            window->setAttribute(Qt::WA_DeleteOnClose);
            forgetClosedSideWindows();
            m_sideWindows.emplace_back(window.data());
        }
        return window;
    }
    template <typename Window, typename... Args>
    void showSideWindow(QPointer<Window> &window, Args &&...args)
    {
        bringToFront(sideWindow(window, std::forward<Args>(args)...));
    }
    // The 计算过程 window with page in it, in front.
    void showStepsPage(const StepsPage &page);
    void forgetClosedSideWindows();
    void closeSideWindows();

    std::unique_ptr<Ui::Form1> ui;
    Desktop &m_desktop;
    std::vector<QPointer<QWidget>> m_sideWindows;
    UpdateChecker m_updateChecker { m_desktop };
    QPointer<AboutBox> m_about;
    QPointer<MaskConverterWindow> m_form2;
    QPointer<BaseConverterWindow> m_form3;
    QPointer<PlannerWindow> m_planner;
    // The class network of the last calculation whose address was accepted.
    std::optional<arith::Network> m_classNetwork;
    QPointer<StepsWindow> m_steps;
    // What 计算过程 explains: the plan the results show and its list (listed or not), and the
    // refusal of the last calculation when arithmetic explains it.
    std::optional<arith::SubnetPlan> m_shownPlan;
    arith::SubnetList m_shownPlanList;
    std::optional<StepsPage> m_refusalSteps;
};
