# The controls help: five tabs along the top, each a panel of the swipe
# slots with the trick each performs and a lock on the ones not bought.
object Controls active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuControls IncludeBackdrop=true
    KicktricksButton=@Panel/Tabs/Kicktricks
    KicktricksPanel=@Panel/Kicktricks
    KicktrickLocks=[@Panel/Kicktricks/Row0/Lock @Panel/Kicktricks/Row1/Lock @Panel/Kicktricks/Row2/Lock @Panel/Kicktricks/Row3/Lock @Panel/Kicktricks/Row4/Lock @Panel/Kicktricks/Row5/Lock @Panel/Kicktricks/Row6/Lock @Panel/Kicktricks/Row7/Lock]
    KicktrickTexts=[@Panel/Kicktricks/Row0/Name @Panel/Kicktricks/Row1/Name @Panel/Kicktricks/Row2/Name @Panel/Kicktricks/Row3/Name @Panel/Kicktricks/Row4/Name @Panel/Kicktricks/Row5/Name @Panel/Kicktricks/Row6/Name @Panel/Kicktricks/Row7/Name]
    GrabsButton=@Panel/Tabs/Grabs
    GrabsPanel=@Panel/Grabs
    GrabsLocks=[@Panel/Grabs/Row0/Lock @Panel/Grabs/Row1/Lock @Panel/Grabs/Row2/Lock @Panel/Grabs/Row3/Lock @Panel/Grabs/Row4/Lock @Panel/Grabs/Row5/Lock @Panel/Grabs/Row6/Lock @Panel/Grabs/Row7/Lock]
    GrabsTexts=[@Panel/Grabs/Row0/Name @Panel/Grabs/Row1/Name @Panel/Grabs/Row2/Name @Panel/Grabs/Row3/Name @Panel/Grabs/Row4/Name @Panel/Grabs/Row5/Name @Panel/Grabs/Row6/Name @Panel/Grabs/Row7/Name]
    GrindsButton=@Panel/Tabs/Grinds
    GrindsPanel=@Panel/Grinds
    GrindsLocks=[@Panel/Grinds/Row0/Lock @Panel/Grinds/Row1/Lock @Panel/Grinds/Row2/Lock @Panel/Grinds/Row3/Lock @Panel/Grinds/Row4/Lock @Panel/Grinds/Row5/Lock @Panel/Grinds/Row6/Lock @Panel/Grinds/Row7/Lock]
    GrindsTexts=[@Panel/Grinds/Row0/Name @Panel/Grinds/Row1/Name @Panel/Grinds/Row2/Name @Panel/Grinds/Row3/Name @Panel/Grinds/Row4/Name @Panel/Grinds/Row5/Name @Panel/Grinds/Row6/Name @Panel/Grinds/Row7/Name]
    SlidesButton=@Panel/Tabs/Slides
    SlidesPanel=@Panel/Slides
    SlidesLocks=[@Panel/Slides/Row0/Lock @Panel/Slides/Row1/Lock @Panel/Slides/Row2/Lock @Panel/Slides/Row3/Lock @Panel/Slides/Row4/Lock @Panel/Slides/Row5/Lock @Panel/Slides/Row6/Lock @Panel/Slides/Row7/Lock]
    SlidesTexts=[@Panel/Slides/Row0/Name @Panel/Slides/Row1/Name @Panel/Slides/Row2/Name @Panel/Slides/Row3/Name @Panel/Slides/Row4/Name @Panel/Slides/Row5/Name @Panel/Slides/Row6/Name @Panel/Slides/Row7/Name]
    FlipsButton=@Panel/Tabs/Flips
    FlipsPanel=@Panel/Flips
    FlipsLocks=[@Panel/Flips/Row0/Lock @Panel/Flips/Row1/Lock @Panel/Flips/Row2/Lock @Panel/Flips/Row3/Lock]
    FlipsTexts=[@Panel/Flips/Row0/Name @Panel/Flips/Row1/Name @Panel/Flips/Row2/Name @Panel/Flips/Row3/Name]
    CloseButton=@Panel/Close
    KeysText=@Panel/Keys
  object Panel
    component RectTransform anchorMin=0.08,0.05 anchorMax=0.92,0.95 sizeDelta=0,0
    component UiImage sprite=UI/panel color=#1B2430F5
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=0,56
      component UiText text="@Menus/Controls" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#3FB8FFFF outlineColor=#000000B0 outlineWidth=2
    object Tabs
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-72 sizeDelta=-40,64
      object Kicktricks
        component RectTransform anchorMin=0.0,0 anchorMax=0.2,1 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#5A6B80FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Kicktricks" fontSize=26 minFontSize=17 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Grabs
        component RectTransform anchorMin=0.2,0 anchorMax=0.4,1 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#5A6B80FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Grabs" fontSize=26 minFontSize=17 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Grinds
        component RectTransform anchorMin=0.4,0 anchorMax=0.6000000000000001,1 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#5A6B80FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Grinds" fontSize=26 minFontSize=17 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Slides
        component RectTransform anchorMin=0.6000000000000001,0 anchorMax=0.8,1 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#5A6B80FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Slides" fontSize=26 minFontSize=17 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Flips
        component RectTransform anchorMin=0.8,0 anchorMax=1.0,1 sizeDelta=-10,0
        component UiImage sprite=UI/button color=#5A6B80FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Flips" fontSize=26 minFontSize=17 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Kicktricks active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-10 sizeDelta=-40,-260
      object Row0
        component RectTransform anchorMin=0.0,0.75 anchorMax=0.5,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row1
        component RectTransform anchorMin=0.0,0.5 anchorMax=0.5,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row2
        component RectTransform anchorMin=0.0,0.25 anchorMax=0.5,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row3
        component RectTransform anchorMin=0.0,0.0 anchorMax=0.5,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row4
        component RectTransform anchorMin=0.5,0.75 anchorMax=1.0,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row5
        component RectTransform anchorMin=0.5,0.5 anchorMax=1.0,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row6
        component RectTransform anchorMin=0.5,0.25 anchorMax=1.0,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row7
        component RectTransform anchorMin=0.5,0.0 anchorMax=1.0,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Grabs active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-10 sizeDelta=-40,-260
      object Row0
        component RectTransform anchorMin=0.0,0.75 anchorMax=0.5,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row1
        component RectTransform anchorMin=0.0,0.5 anchorMax=0.5,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row2
        component RectTransform anchorMin=0.0,0.25 anchorMax=0.5,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row3
        component RectTransform anchorMin=0.0,0.0 anchorMax=0.5,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row4
        component RectTransform anchorMin=0.5,0.75 anchorMax=1.0,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row5
        component RectTransform anchorMin=0.5,0.5 anchorMax=1.0,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row6
        component RectTransform anchorMin=0.5,0.25 anchorMax=1.0,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row7
        component RectTransform anchorMin=0.5,0.0 anchorMax=1.0,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Grinds active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-10 sizeDelta=-40,-260
      object Row0
        component RectTransform anchorMin=0.0,0.75 anchorMax=0.5,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row1
        component RectTransform anchorMin=0.0,0.5 anchorMax=0.5,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row2
        component RectTransform anchorMin=0.0,0.25 anchorMax=0.5,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row3
        component RectTransform anchorMin=0.0,0.0 anchorMax=0.5,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row4
        component RectTransform anchorMin=0.5,0.75 anchorMax=1.0,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row5
        component RectTransform anchorMin=0.5,0.5 anchorMax=1.0,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row6
        component RectTransform anchorMin=0.5,0.25 anchorMax=1.0,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row7
        component RectTransform anchorMin=0.5,0.0 anchorMax=1.0,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Slides active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-10 sizeDelta=-40,-260
      object Row0
        component RectTransform anchorMin=0.0,0.75 anchorMax=0.5,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row1
        component RectTransform anchorMin=0.0,0.5 anchorMax=0.5,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row2
        component RectTransform anchorMin=0.0,0.25 anchorMax=0.5,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row3
        component RectTransform anchorMin=0.0,0.0 anchorMax=0.5,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row4
        component RectTransform anchorMin=0.5,0.75 anchorMax=1.0,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row5
        component RectTransform anchorMin=0.5,0.5 anchorMax=1.0,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe down-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row6
        component RectTransform anchorMin=0.5,0.25 anchorMax=1.0,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row7
        component RectTransform anchorMin=0.5,0.0 anchorMax=1.0,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Swipe up-left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Flips active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-10 sizeDelta=-40,-260
      object Row0
        component RectTransform anchorMin=0.0,0.75 anchorMax=0.5,1.0 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Two fingers left" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row1
        component RectTransform anchorMin=0.0,0.5 anchorMax=0.5,0.75 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Two fingers right" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row2
        component RectTransform anchorMin=0.0,0.25 anchorMax=0.5,0.5 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Two fingers up" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
      object Row3
        component RectTransform anchorMin=0.0,0.0 anchorMax=0.5,0.25 sizeDelta=-16,-10
        component UiImage color=#FFFFFF14 raycastTarget=false plain=backdrop
        object Slot
          component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,0.5 anchoredPosition=12,0 sizeDelta=-12,0
          component UiText text="@Menus/Two fingers down" fontSize=22 minFontSize=14 alignment=left color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
        object Name
          component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=-60,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
        object Lock
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-10,0 sizeDelta=44,44
          component UiImage sprite=UI/lock color=#FFFFFFFF raycastTarget=false
          object Mark
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="X" fontSize=26 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Keys
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,92 sizeDelta=-40,28
      component UiText text="" fontSize=20 color=#A8B8C8FF outlineColor=#000000B0 outlineWidth=2
    object Close
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,20 sizeDelta=240,72
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Close" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#101418FF
