#include "InputForms.h"

#include "InputForm.h"

InputForm* CreateInputForm(Long /*object*/, QWidget* /*parent*/)
{
    return nullptr;
}
