// The switching of input forms: the current object's form shown docked at
// the right of the form area with the drawing window its graph tag names,
// and the redraw of the current object's drawing after an edit.
#include "InputFormArea.h"
#include "MainWindow.h"

#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "forms/InputForm.h"
#include "forms/InputForms.h"

namespace {

constexpr Long kGeneralData = 1;

bool IsObject(Long object)
{
    return object >= 0 && object <= kObjectCount;
}

// The drawing window that draws an object beside its form: the blade and
// section objects have theirs; the others stand beside the window their
// form's tag names.
GraphTag DrawingOf(Long object, const InputForm* form)
{
    if (object >= 2 && object <= 4)
        return kGraphBlade;
    if (object == 5 || object == 6)
        return kGraphSection;
    return form ? form->Tag() : kNoGraph;
}

}  // namespace

void FM_Main::RefreshActiveForm()
{
    PostError(0);
    const Boolean saved = BeginUpdating(IsFillingControls);
    InputForm* form = GetInputForm();
    RefreshMenuToolBar();
    IsFillingControls = saved;
    if (form)
        form->PrepareToShow();
    DoEvents();
    IsFillingControls = saved;
    ShowInputForm(form);
    RefreshCaption();
}

InputForm* FM_Main::GetInputForm(Long object)
{
    if (object < 0)
        object = TraceInfo.CurrentObject;
    if (!IsObject(object))
        return nullptr;
    // The general-data form serves object 0 too.
    InputForm*& form = forms_[size_t(object == 0 ? kGeneralData : object)];
    if (!form) {
        form = CreateInputForm(object == 0 ? kGeneralData : object, formArea_);
        if (form)
            formArea_->AddForm(form);
    }
    return form;
}

void FM_Main::ShowInputForm(InputForm* form)
{
    const Long object = TraceInfo.CurrentObject;
    if (object >= 1 && object <= kObjectCount && !objectButtons_[size_t(object - 1)]->isChecked())
        PressObjectButton(int(object - 1));
    if (!form) {
        formArea_->ShowPlaceholder(ObjectName(object));
        return;
    }
    PlaceInputForm(form);
    if (form->Tag() != kNoGraph) {
        RefreshCurrentGraphic();
        DoEvents();
    }
    form->RefreshControls();
    form->raise();
    DoEvents();
}

void FM_Main::PlaceInputForm(InputForm* form)
{
    if (form)
        formArea_->Place(form);
}

void FM_Main::RefreshCurrentGraphic()
{
    // Callers rely on this to end a filling phase.
    IsFillingControls = kFalse;
    const Long object = TraceInfo.CurrentObject;
    const InputForm* form = IsObject(object) ? forms_[size_t(object)] : nullptr;
    if (GraphWindow* graph = formArea_->Made(DrawingOf(object, form)); graph && graph->isVisible())
        graph->RefreshGraphic();
}
