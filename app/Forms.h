#pragma once

class TForm1;
class TForm2;

// The two windows, reachable from every handler.
extern TForm1 *Form1;
extern TForm2 *Form2;
