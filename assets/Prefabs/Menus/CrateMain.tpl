# The crate waits in the skateshop: reveal it or read what it holds.
object CrateMain active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuCrateMain OpenTweenDuration=0.8 RevealButton=@Reveal CrateRewardsButton=@Rewards CrateTypePanel=@CrateTypePanel CrateTypeText=@CrateTypeText CrateInstruction=@Instruction
    CrateTypeIcons=[@CrateTypePanel/Icon0 @CrateTypePanel/Icon1 @CrateTypePanel/Icon2 @CrateTypePanel/Icon3 @CrateTypePanel/Icon4 @CrateTypePanel/Icon5]
    CrateTypeAmountTexts=[@CrateTypePanel/Icon0/Amount @CrateTypePanel/Icon1/Amount @CrateTypePanel/Icon2/Amount @CrateTypePanel/Icon3/Amount @CrateTypePanel/Icon4/Amount @CrateTypePanel/Icon5/Amount]
  object CrateTypeText
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-150 sizeDelta=-80,60
    component UiText text="" fontSize=44 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
  object Instruction
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,230 sizeDelta=-80,50
    component UiText text="@Menus/Tap the crate to open it" fontSize=32 minFontSize=21 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
  object Reveal
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,120 sizeDelta=320,90
    component UiImage sprite=UI/button color=#4DE64DFF
    component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Open" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#101418FF alignment=center
  object Rewards
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-40,120 sizeDelta=220,88
    component UiImage sprite=UI/button color=#3FB8FFFF
    component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@ScriptMisc/Rewards" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#101418FF alignment=center
  object CrateTypePanel
    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=40,20 sizeDelta=440,80
    component UiImage sprite=UI/panel color=#10141880
    object Icon0
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=10,0 sizeDelta=60,60
      component UiImage sprite=UI/shipment_epic color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon1
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=80,0 sizeDelta=60,60
      component UiImage sprite=UI/shipment_rare color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon2
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=150,0 sizeDelta=60,60
      component UiImage sprite=UI/shipment_common color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon3
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=220,0 sizeDelta=60,60
      component UiImage sprite=UI/crate_epic color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon4
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=290,0 sizeDelta=60,60
      component UiImage sprite=UI/crate_rare color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon5
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=360,0 sizeDelta=60,60
      component UiImage sprite=UI/crate_common color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
