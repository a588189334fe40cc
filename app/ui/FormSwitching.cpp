// The switching of input forms: the current object's form shown docked at
// the right of the form area with the drawing window its graph tag names,
// and the redraw of the current object's drawing after an edit.
#include "InputFormArea.h"
#include "MainWindow.h"

#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/InputObjects.h"
#include "core/Messages.h"
#include "forms/InputForm.h"
#include "forms/InputForms.h"

namespace {

bool IsObject(Long object)
{
    return object >= kNoObject && object <= kObjectCount;
}

// The drawing window that draws an object beside its form: the blade and
// section objects have theirs; the others stand beside the window their
// form's tag names.
GraphTag DrawingOf(Long object, const InputForm* form)
{
    if (object == kStockObject || object == kBladeGeometryObject || object == kStiffeningObject)
        return kGraphBlade;
    if (object == kBladeSectionObject || object == kHornSectionObject)
        return kGraphSection;
    return form ? form->Tag() : kNoGraph;
}

}  // namespace

void FM_Main::RefreshActiveForm(FormPlace place)
{
    PostError(0);
    const Boolean saved = BeginUpdating(IsFillingControls);
    InputForm* form = GetInputForm();
    RefreshMenuToolBar();
    IsFillingControls = saved;
    if (form && place == FormPlace::kFirstPage)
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
    // The general-data form serves the empty object too.
    const Long formObject = object == kNoObject ? kGeneralDataObject : object;
    InputForm*& form = forms_[size_t(formObject)];
    if (!form) {
        form = CreateInputForm(formObject, formArea_);
        if (form)
            formArea_->AddForm(form);
    }
    return form;
}

void FM_Main::ShowInputForm(InputForm* form)
{
    const Long object = TraceInfo.CurrentObject;
    if (object >= kGeneralDataObject && object <= kObjectCount && !objectButtons_[size_t(object - 1)]->isChecked())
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
