// Tells when the main window takes the activation back from another window of the program, as
// opposed to the program coming back from another application.
#pragma once

class SuiviActivation {
  public:
    explicit SuiviActivation(const void* principale) : principale_(principale) {}

    // To be called with each window of the program that becomes the active window, or with
    // nullptr when the program loses the activation to another application. Returns true when
    // the main window becomes active for the first time, or after another window of the
    // program was the last active one.
    bool FenetreActivee(const void* fenetre);

  private:
    const void* principale_;
    const void* derniere_ = nullptr;
    bool dejaActivee_ = false;
};
