{$MODE DELPHIUNICODE}
{ Delphi's unit PngImage (Vcl.Imaging.pngimage) stands empty here: VBForms names it
  under Delphi only to register its picture class for the .dfm files, for
  the check that compiles those branches with Free Pascal on Linux. Never
  part of a converted project. }
unit PngImage;

interface

implementation

end.
