// A dialog's form global names it while its builder shows it: from the guard's construction to
// the end of its scope the global points to the dialog, and afterwards it is null again, also
// when an error passes through.
//
//     TTablaNet dialog(host.dialogOwner());
//     const FormGlobal named(TablaNet, dialog);
#pragma once

template <typename Dialog>
class FormGlobal {
public:
    FormGlobal(Dialog *&global, Dialog &dialog) : m_global(global) { m_global = &dialog; }
    ~FormGlobal() { m_global = nullptr; }
    FormGlobal(const FormGlobal &) = delete;
    FormGlobal &operator=(const FormGlobal &) = delete;

private:
    Dialog *&m_global;
};
