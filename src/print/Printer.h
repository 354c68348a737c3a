#pragma once

class QPrinter;

// The program's one printer: the current printer and its settings for the whole run. It starts
// on the system's default printer with collation off; what the user accepts in a print dialog
// stays here, so the next dialog opens on it. Needs the application object.
QPrinter &Printer();
