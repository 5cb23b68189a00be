{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$A4}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.
// Before them the public records, enums and constants of the
// modules, which every unit sees.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

const
  // Enum BadgeStyle of UCBadge
  bsFlat = 0;
  bsRaised = 1;

type
  IUCEdit = interface;
  IUCSwatch = interface;
  IUCBadge = interface;
  IUCLabelled = interface;
  IUCGauge = interface;
  TVBArrayOfIUCEdit = array of IUCEdit;
  TVBArrayOfIUCSwatch = array of IUCSwatch;
  TVBArrayOfIUCBadge = array of IUCBadge;
  TVBArrayOfIUCLabelled = array of IUCLabelled;
  TVBArrayOfIUCGauge = array of IUCGauge;
  TUCEditChangeEvent = procedure of object;
  TUCEditChangeEventList = array of TUCEditChangeEvent;
  TUCSwatchClickEvent = procedure(var X: Single; var Y: Single) of object;
  TUCSwatchClickEventList = array of TUCSwatchClickEvent;
  TUCLabelledChangedEvent = procedure(var NewText: string) of object;
  TUCLabelledChangedEventList = array of TUCLabelledChangedEvent;

  IUCEdit = interface
    ['{1D7FAF0E-DBCE-4A4F-A4CA-73E41A561D49}']
    function Get_Text: string;
    procedure Let_Text(NewText: string);
    property Text: string read Get_Text write Let_Text;
    procedure Advise_Change(const Handler: TUCEditChangeEvent);
    procedure Unadvise_Change(const Handler: TUCEditChangeEvent);
  end;

  IUCSwatch = interface
    ['{CD3A06B9-470D-418B-84A8-842A461ABEF5}']
    function Get_Lit: Boolean;
    procedure Let_Lit(NewLit: Boolean);
    property Lit: Boolean read Get_Lit write Let_Lit;
    procedure Advise_Click(const Handler: TUCSwatchClickEvent);
    procedure Unadvise_Click(const Handler: TUCSwatchClickEvent);
  end;

  IUCBadge = interface
    ['{C7A0A73E-A889-4202-B6B1-07FAB8FD83C0}']
    function Get_Caption: string;
    procedure Let_Caption(NewCaption: string);
    property Caption: string read Get_Caption write Let_Caption;
    function Get_Colour: LongInt;
    procedure Let_Colour(NewColour: LongInt);
    property Colour: LongInt read Get_Colour write Let_Colour;
    function Get_Style: LongInt;
    procedure Let_Style(NewStyle: LongInt);
    property Style: LongInt read Get_Style write Let_Style;
    function Get_HasPicture: Boolean;
    property HasPicture: Boolean read Get_HasPicture;
    function Get_PictureWidth: LongInt;
    property PictureWidth: LongInt read Get_PictureWidth;
  end;

  IUCLabelled = interface
    ['{63A1CB02-93DC-4D5C-A922-7F97B4CAE54A}']
    function Get_Title: string;
    property Title: string read Get_Title;
    procedure Advise_Changed(const Handler: TUCLabelledChangedEvent);
    procedure Unadvise_Changed(const Handler: TUCLabelledChangedEvent);
  end;

  IUCGauge = interface
    ['{D9EF1DD0-5079-4792-B428-4B0F23D8C3F8}']
  end;

implementation

end.
