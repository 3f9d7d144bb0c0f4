/*
 * Starts the wizard on a static application object, which outlives main's own frame.
 */
#include "app/CWizardApp.h"

int main(int argc, char** argv) {
    static kitforge::CWizardApp application;
    return kitforge::RunProgram(application, argc, argv);
}
