#pragma once
// Alt with a letter is an access key. When no control of the window carries it (a button whose caption
// changed from "&Find" to "Find &Next"), the key would reach the text box that has the focus, and a box
// types Alt+F as "f". Once installed, such a key types nothing into any text box of the program.
namespace orunel {

// Installs the guard for the whole program (once; later calls do nothing).
void KeepAccessKeysOutOfTextBoxes();

}  // namespace orunel
