/*
 * A function-local static holds the list; readers get a copy, and the setter replaces it whole.
 */
#include "forms/form_list.h"

#include <utility>

namespace {

QList<Form*>& formList()
{
    static QList<Form*> forms;
    return forms;
}

}  // namespace

QList<Form*> allForms()
{
    return formList();
}

void setAllForms(QList<Form*> forms)
{
    formList() = std::move(forms);
}
