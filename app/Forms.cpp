/*
 * Defines the shared window pointers, null before createForms() and after destroyForms().
 */
#include "app/Forms.h"

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
