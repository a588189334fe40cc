// The ground the blade and horn section form tests share: the program on a
// project with one section form shown, and that form's own controls by
// name.
#pragma once

#include "MainWindowFixture.h"

#include "forms/PagedGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

class SectionFormFixture : public MainWindowFixture {
protected:
    // The form's object name, as the window's children know it.
    explicit SectionFormFixture(QString formName) : formName_(std::move(formName)) {}

    // Starts on a copy of the fixture project (an empty name: a new one)
    // and shows the form of the object list's entry `object`, on the active
    // window, so that keys and the focus reach it.
    void OpenForm(const QString& fixture, int object)
    {
        ASSERT_FALSE(fixture.isEmpty() ? Start("") : Start('"' + CopyFixture(fixture) + '"'));
        window->showNormal();
        window->resize(1280, 800);
        Activate();
        ChooseObject(object);
        QApplication::processEvents();
        ASSERT_NE(FormWidget(), nullptr);
        ASSERT_TRUE(FormWidget()->isVisible());
    }

    QWidget* FormWidget() const { return window->findChild<QWidget*>(formName_); }
    // The form's own controls: other forms use some of their names.
    template <class T>
    T* Own(const QString& name) const
    {
        T* control = FormWidget()->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QComboBox* List(const QString& name) const { return Own<QComboBox>(name); }
    Valuna* Box(const QString& name) const { return Own<Valuna>(name); }
    QPushButton* Button(const QString& name) const { return Own<QPushButton>(name); }
    QLabel* Label(const QString& name) const { return Own<QLabel>(name); }
    QTabWidget* Pages() const { return Own<QTabWidget>("SSTab1"); }
    PagedGrid* Nodes() const { return Own<PagedGrid>("UC_Nodes"); }
    PagedGrid* Webs() const { return Own<PagedGrid>("UC_Webs"); }
    QComboBox* Errors() const { return Control<QComboBox>("CB_Error"); }

    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // Chooses the section at list position p, as the user does.
    void ChooseSection(int position)
    {
        List("CB_Sec")->setCurrentIndex(position - 1);
        emit List("CB_Sec")->activated(position - 1);
    }

private:
    QString formName_;
};
